/*
 * Decides whether a claim made after a video may be paid, is refused for the day or must wait for
 * a verification. Refusal reads the ledger's counters before a payment, Count raises them after
 * one, and Judge resets them or blocks the day according to the dialog's answer. As the counters
 * are in the ledger, the guards carry over from one session to the next.
 */
#include "sandbox/verification.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/templates/template.hpp"
#include "engine/time/time.hpp"
#include "sandbox/coin_rewards.hpp"
#include "sandbox/session.hpp"
#include "sandbox/verify_dialog.hpp"

namespace kalvora::sandbox {
namespace {

constexpr int kVerificationNeeded = 1029;
constexpr int kDailyLimit = 1030;

// The values go to the game as they are, in the reply's pass field, so their order matters.
enum Result { kFailed, kPassed, kFailedForGood };
constexpr int kTries = 2;

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// The ledger's counters.
constexpr char kUnverified[] = "rewards since verification";
constexpr char kFailures[] = "failed verifications";
constexpr char kCountedDay[] = "day of counted rewards";
constexpr char kRewardsThatDay[] = "rewards that day";
constexpr char kFirstFreeDay[] = "first unblocked day";

// The game asks again after a verification only while its reward popup is open, so any other claim
// would be lost to one.
constexpr std::string_view kRewardPopupEvents[] = {"incentive_ad", "combo", "newer_gift",
                                                   "unlock_fruit_ad", "withdraw_return_coin"};

// Days are counted from the Unix epoch, so a new one starts at midnight UTC.
int Today() { return static_cast<int>(Time::UnixSeconds() / kSecondsPerDay); }

int RewardsToday(const Ledger& ledger) {
  return ledger.Get(kCountedDay) == Today() ? ledger.Get(kRewardsThatDay) : 0;
}

void BlockForToday(Ledger& ledger) { ledger.Set(kFirstFreeDay, Today() + 1); }

void Count(Ledger& ledger) {
  // Read before the day is moved on: after 7 rewards yesterday this gives 1, but in the other
  // order it would give 8.
  ledger.Set(kRewardsThatDay, RewardsToday(ledger) + 1);
  ledger.Set(kCountedDay, Today());
  ledger.Set(kUnverified, ledger.Get(kUnverified) + 1);
}

// A limit of 0 is none.
bool Reached(int count, int limit) { return limit > 0 && count >= limit; }

std::optional<std::string> Refusal(Session& session, const Claim& claim) {
  if (!claim.afterVideo) return std::nullopt;
  Ledger& ledger = session.ledger;
  const GuardSettings& guards = session.settings.guards;
  if (Reached(RewardsToday(ledger), guards.dailyLimit)) BlockForToday(ledger);
  if (Today() < ledger.Get(kFirstFreeDay)) {
    return ErrorEnvelope(kDailyLimit, "no more rewards today", claim.scene);
  }
  // Other events are still paid and counted past the limit, so the count may be above it when a
  // popup event comes.
  if (Reached(ledger.Get(kUnverified), guards.verifyEvery) &&
      std::ranges::count(kRewardPopupEvents, claim.event) > 0) {
    return ErrorEnvelope(kVerificationNeeded, "verification needed", claim.scene);
  }
  return std::nullopt;
}

Result Judge(Ledger& ledger, bool passed) {
  const int failures = passed ? 0 : ledger.Get(kFailures) + 1;
  // The first failure stores 1; the second stores 0 and blocks, so both tries are there again
  // after the block.
  ledger.Set(kFailures, failures % kTries);
  if (passed) {
    ledger.Set(kUnverified, 0);
    return kPassed;
  }
  if (failures < kTries) return kFailed;
  BlockForToday(ledger);
  return kFailedForGood;
}

}  // namespace

void ServeVerification(Session& session) {
  RegisterComponents<VerifyDialog>();
  GuardRewards(session, [&session](const Claim& claim) { return Refusal(session, claim); });
  OnRewardPaid(session, [&session](const Claim& claim) {
    if (claim.afterVideo) Count(session.ledger);
  });

  // The dialog's answer goes to the server as a request of the host's own.
  session.OnRequest("verify", "verify_Finish", [&session](const Request& request) {
    const int result = Judge(session.ledger, request.Int(0) != 0);
    return fmt::format(R"({{"pass":{},"message":"sandbox"}})", result);
  });
  session.OnCommand("showVerify", [&session](const Request&) {
    VerifyDialog::Show({&session, [&session](bool passed) {
                          // Request::Int accepts nothing but an int32, hence the conversion.
                          session.Answer({.method = "verify", .args = {std::int32_t{passed}}});
                        }});
  });
}

std::int64_t AdsBlockedUntil(const Ledger& ledger) {
  // The constant makes the product 64-bit; from day 24856 on it would no longer fit a 32-bit int.
  return ledger.Get(kFirstFreeDay) * kSecondsPerDay;
}

}  // namespace kalvora::sandbox
