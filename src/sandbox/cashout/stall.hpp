// The rules of the sandbox's cash-out and its books: which goods are on offer, whether the player
// may have them, the purse, and what has been cashed out. The catalogue, the user info and the
// submit all ask here, so they cannot disagree. Nothing about the player's accounts is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/session.hpp"

namespace kalvora::sandbox {

// Goods as they stand for the player now.
struct Offer {
  const GoodsSettings* goods = nullptr;
  bool usedUpToday = false;
  bool available = false;  // Its price, requirements and limits all allow it.
  int secondsLeft = 0;     // 0 without a countdown.
};

struct CashOut {
  std::int64_t stamp = 0;
  std::string amount;
  bool intoPurse = false;
};

class Stall {
 public:
  static constexpr char kPix[] = "PIX";

  explicit Stall(Session& session) : settings_(session.settings), ledger_(session.ledger) {}

  // In the settings' order, without goods that are used up for good or whose time is over.
  std::vector<Offer> Offers() const;
  // The cheapest cash that is not used up; null if there is none.
  const GoodsSettings* NextGoods() const;
  // The player could make a first cash-out.
  bool IsGuideDue() const;

  // As the main screen counts it, from 1.
  int Level() const;
  // In coins.
  int Purse() const;
  // The newest first.
  std::vector<CashOut> History() const;

  // Debits the price and records the cash-out.
  void Sell(const GoodsSettings& goods, bool intoPurse);
  // Empties the purse, and gives what it held as an amount of cash.
  std::string PayOutPurse();

 private:
  std::int64_t TimesSold(const GoodsSettings& goods, std::int64_t since) const;
  int SecondsLeft(const GoodsSettings& goods) const;
  bool MeetsRequirements(const GoodsSettings& goods) const;
  void Record(Database::Value goodsId, const std::string& amount, bool intoPurse);

  const Settings& settings_;
  Ledger& ledger_;
};

}  // namespace kalvora::sandbox
