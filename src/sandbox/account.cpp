/*
 * Plays the account side of the SDK from the session's ledger and settings. A query for user info
 * is answered with one JSON object built on the spot, and asking for it also counts the day as
 * active. The start command sends its own replies and then pushes the same user info without being
 * asked.
 */
#include "sandbox/account.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"
#include "sandbox/cashout/stall.hpp"
#include "sandbox/slots.hpp"
#include "sandbox/verification.hpp"

namespace kalvora::sandbox {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr char kLastActiveDay[] = "last active day";

// Days are whole multiples of 86400 Unix seconds, so they change at midnight UTC: second 172799 is
// in day 1, 172800 in day 2. A second call on the same day, or a clock set back, counts nothing.
void CountActiveDay(Ledger& ledger) {
  const auto today = static_cast<int>(Time::UnixSeconds() / kSecondsPerDay);
  if (ledger.Get(kLastActiveDay) >= today) return;
  ledger.Set(kLastActiveDay, today);
  ledger.Set(kActiveDays, ledger.Get(kActiveDays) + 1);
}

// The goods that the player is saving up for.
Json NextGoods(Session& session) {
  const GoodsSettings* next = Stall(session).NextGoods();
  // Becomes a JSON null in the user info when there are no further goods.
  if (!next) return nullptr;
  const Settings& settings = session.settings;
  const GoodsSettings& goods = *next;
  return {{"coin", goods.coin},
          {"name", goods.name},
          {"cash", settings.CashOf(goods.coin)},
          {"symbol", settings.symbol}};
}

std::string UserInfo(Session& session) {
  const Settings& settings = session.settings;
  Ledger& ledger = session.ledger;
  // Comes before the reply is built, so that `active_days` already includes today.
  CountActiveDay(ledger);
  const std::int64_t balance = ledger.Balance();
  // `coin` is clamped to the range of int, while `cash` is worked out from the full balance.
  // `draw_guide` is sent as 0 or 1 instead of a JSON boolean.
  return WriteJson({{"flag", ledger.Get(kFlags)},
                    {"coin", SaturatingCast<int>(static_cast<double>(balance))},
                    {"block_ad_stamp", AdsBlockedUntil(ledger)},
                    {"durian", ledger.Get(kDurians)},
                    {"active_days", ledger.Get(kActiveDays)},
                    {"launch_country", settings.country},
                    {"next_slots_score", NextSlotsScore(session)},
                    {"cash", settings.CashOf(balance)},
                    {"decimals", settings.decimals},
                    {"unlock_fruit", ledger.Get(kUnlockFruit)},
                    {"goods", NextGoods(session)},
                    {"draw_guide", int{Stall(session).IsGuideDue()}},
                    {"level", ledger.Get(kLevel)}});
}

}  // namespace

void ServeAccount(Session& session) {
  // The handlers hold the session by reference, so it must outlive them.
  session.OnRequest("queryUserInfo", "queryUserInfo_Finish",
                    [&session](const Request&) { return UserInfo(session); });
  session.OnCommand("init", [&session](const Request&) {
    // The order matters to a listener: the start is confirmed first, then earning is switched on,
    // and the user info follows.
    session.Reply("init_Finish", "{}");
    session.Reply("OnlineEarningSwitchChanged", "1");
    session.Answer({.method = "queryUserInfo"});
  });
}

}  // namespace kalvora::sandbox
