/*
 * Works out from the settings and the ledger's database what the player can cash out, and writes
 * the sales back. Offers is the centre: it combines the limits, the countdown and the
 * requirements, and the guide and the next goal are derived from it. Limits are not stored as
 * counters but counted from the cash_outs rows, so a sale that Record did not write would not use
 * up any limit.
 */
#include "sandbox/cashout/stall.hpp"

#include <algorithm>

#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"

namespace kalvora::sandbox {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr char kPurse[] = "purse";

}  // namespace

std::vector<Offer> Stall::Offers() const {
  // The start of the current UTC day: 200000 becomes 172800. Daily limits start anew there, not at
  // the player's midnight.
  const std::int64_t today = Time::UnixSeconds() / kSecondsPerDay * kSecondsPerDay;
  std::vector<Offer> offers;
  for (const GoodsSettings& goods : settings_.goods) {
    const int secondsLeft = SecondsLeft(goods);
    // Counting from 0 covers all sales ever. The test of the countdown itself is needed because
    // goods without one also have 0 seconds left.
    if (TimesSold(goods, 0) >= goods.inAll || (goods.countdown > 0 && secondsLeft == 0)) continue;
    const bool usedUp = TimesSold(goods, today) >= goods.perDay;
    // The pointer leads into the settings, so an offer must not outlive them.
    offers.push_back({&goods, usedUp, !usedUp && MeetsRequirements(goods), secondsLeft});
  }
  return offers;
}

// Goods whose requirements are not met yet still count, so this can be a goal to save for. Among
// equal prices the first in the settings' order wins.
const GoodsSettings* Stall::NextGoods() const {
  const GoodsSettings* next = nullptr;
  for (const Offer& offer : Offers()) {
    if (offer.usedUpToday || offer.goods->giftCard) continue;
    if (!next || offer.goods->coin < next->coin) next = offer.goods;
  }
  return next;
}

bool Stall::IsGuideDue() const {
  // Sales into the purse are rows too, so they also end the guide.
  return ledger_.database().Number("SELECT COUNT(*) FROM cash_outs") == 0 &&
         std::ranges::any_of(Offers(), &Offer::available);
}

int Stall::Level() const { return SaturatingCast<int>(ledger_.Get(kLevel) + 1.0); }

int Stall::Purse() const { return ledger_.Get(kPurse); }

std::vector<CashOut> Stall::History() const {
  std::vector<CashOut> history;
  for (const Database::Row& row :
       ledger_.database().Run("SELECT stamp, amount, into_purse FROM cash_outs ORDER BY id DESC")) {
    history.push_back({std::get<std::int64_t>(row[0]), std::get<std::string>(row[1]),
                       std::get<std::int64_t>(row[2]) != 0});
  }
  return history;
}

// Checks nothing itself: the caller must have found the goods available.
void Stall::Sell(const GoodsSettings& goods, bool intoPurse) {
  ledger_.Enter("cash-out", -std::int64_t{goods.coin});
  if (intoPurse) {
    // Added as doubles, as two ints could overflow.
    ledger_.Set(kPurse, SaturatingCast<int>(static_cast<double>(Purse()) + goods.coin));
  }
  Record(std::int64_t{goods.id}, goods.name, intoPurse);
}

std::string Stall::PayOutPurse() {
  // Must be read before the purse is set to 0.
  const std::string amount = settings_.AmountOf(Purse());
  ledger_.Set(kPurse, 0);
  // No goods id, as a payout belongs to no goods and counts towards no limit.
  Record({}, amount, false);
  return amount;
}

std::int64_t Stall::TimesSold(const GoodsSettings& goods, std::int64_t since) const {
  return ledger_.database().Number("SELECT COUNT(*) FROM cash_outs WHERE goods = ? AND stamp >= ?",
                                   {std::int64_t{goods.id}, since});
}

// A countdown starts with the player's first coins.
int Stall::SecondsLeft(const GoodsSettings& goods) const {
  if (goods.countdown <= 0) return 0;
  const std::int64_t start =
      ledger_.database().Number("SELECT stamp FROM entries ORDER BY id LIMIT 1");
  // Until there is a first entry, no time has passed and the full countdown remains.
  const std::int64_t passed = start > 0 ? Time::UnixSeconds() - start : 0;
  // Of 3600 seconds, 2600 are left after 1000, and 0 after 5000. A clock that was set back gives
  // the full 3600, not more.
  return goods.countdown - static_cast<int>(std::clamp<std::int64_t>(passed, 0, goods.countdown));
}

bool Stall::MeetsRequirements(const GoodsSettings& goods) const {
  return ledger_.Balance() >= goods.coin && ledger_.Get(kDurians) >= goods.durians &&
         Level() >= goods.level && ledger_.Get(kActiveDays) >= goods.days &&
         ledger_.Get(kVideos) >= goods.videos;
}

void Stall::Record(Database::Value goodsId, const std::string& amount, bool intoPurse) {
  ledger_.database().Run(
      "INSERT INTO cash_outs (stamp, goods, amount, into_purse) VALUES (?, ?, ?, ?)",
      {Time::UnixSeconds(), std::move(goodsId), amount, std::int64_t{intoPurse}});
}

}  // namespace kalvora::sandbox
