/*
 * Draws a weighted prize for a spin, then either pays it at once or replies with a token to claim
 * it by. The threshold of the next spin is the score at which the current stretch began, kept as a
 * counter, plus the stretch from the settings. A durian_score claim moves that start on.
 */
#include "sandbox/slots.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "sandbox/coin_rewards.hpp"
#include "sandbox/session.hpp"

namespace kalvora::sandbox {
namespace {

constexpr char kStretchStart[] = "slot stretch start";
constexpr char kClaimEvent[] = "luck_slots";
constexpr int kNoPrizesCode = 404;

// Null if no prize has any weight.
const SlotPrizeSettings* Draw(Session& session) {
  const SlotPrizeSettings* drawn = nullptr;
  double weightSoFar = 0;
  for (const SlotPrizeSettings& prize : session.settings.slotPrizes) {
    if (prize.weight <= 0) continue;
    weightSoFar += prize.weight;
    // Each prize replaces the one before with the chance of its share so far, so one pass is
    // enough. With weights 1 and 3, the second wins if Value() * 4 < 3, three times in four.
    if (session.random.Value() * weightSoFar < prize.weight) drawn = &prize;
  }
  return drawn;
}

std::string Spin(Session& session) {
  const SlotPrizeSettings* prize = Draw(session);
  if (!prize) return ErrorEnvelope(kNoPrizesCode, "the slots have no prizes");

  const Settings& settings = session.settings;
  std::string token;
  std::string name;
  if (prize->reward == "rwd_seven") {
    // The game never claims a seven, so its coins are paid on the spot.
    session.ledger.Enter(kClaimEvent, prize->amount);
  } else if (prize->reward == "rwd_durian") {
    token = IssueToken(session, kClaimEvent, {.durians = prize->amount});
  } else {
    token = IssueToken(session, kClaimEvent, {.coins = prize->amount});
    name = settings.AmountOf(prize->amount);
  }
  return WriteJson(
      {{"reward", prize->reward}, {"random", token}, {"amount", prize->amount}, {"name", name}});
}

}  // namespace

void ServeSlots(Session& session) {
  session.OnRequest("querySlots", "querySlots_Finish",
                    [&session](const Request&) { return Spin(session); });
  // A spin from a push notification reports too, in the middle of a stretch.
  PayEvent(session, "durian_score", [&session](const Claim& claim) {
    // With a stretch of 50 and a start of 0, a report of 30 changes nothing, while 52 makes the
    // next threshold 102.
    if (claim.amount >= NextSlotsScore(session)) session.ledger.Set(kStretchStart, claim.amount);
    return Prize{};
  });
}

int NextSlotsScore(const Session& session) {
  // Added as doubles, so a large sum is clamped and does not overflow an int.
  return SaturatingCast<int>(static_cast<double>(session.ledger.Get(kStretchStart)) +
                             session.settings.slotStretch);
}

}  // namespace kalvora::sandbox
