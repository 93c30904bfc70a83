/*
 * Serves the three cash-out requests: the catalogue, the submit and the history. A submit becomes
 * an Order, which either empties the purse or buys goods. A purchase is checked against the offers
 * as Stall computes them at that moment, not as the catalogue last showed them, and the books
 * change after the last check has passed.
 */
#include "sandbox/cashout/cash_out.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"
#include "sandbox/cashout/catalogue.hpp"
#include "sandbox/cashout/stall.hpp"
#include "sandbox/coin_rewards.hpp"

namespace kalvora::sandbox {
namespace {

using Localization::Translate;

constexpr int kRefusedCode = 400;
// Goods that went into the purse keep this status even after a payout, which adds a record of its
// own and changes no older one.
constexpr int kPendingStatus = 0;
constexpr int kPaidStatus = 4;

// A submit, less the player's account details, which the sandbox never reads.
struct Order {
  int goodsId;
  std::string channel;
  std::string category;
  std::string scene;

  bool IntoPurse() const { return category == "draw2purse"; }
  std::string Refuse(const char* reason) const {
    return ErrorEnvelope(kRefusedCode, reason, scene);
  }
};

std::string Result(const char* term, const std::string& amount, int rebate) {
  return WriteJson({{"status_msg", FillIn(Translate(term), amount)}, {"return_coin", rebate}});
}

// Whether the goods can go the way that the order names.
bool Suits(const Order& order, const GoodsSettings& goods, const Settings& settings) {
  // Gift cards and the gift card channel go together: neither is accepted without the other.
  if (goods.giftCard != (order.channel == "gift_card")) return false;
  const bool pix = order.channel == Stall::kPix;
  if (order.IntoPurse()) return pix;
  // With a minimum of 1000 coins, goods of 500 cannot be withdrawn through PIX, but they can go
  // into the purse, or out through the wallet.
  return order.category == "withdraw" && (!pix || goods.coin >= settings.pixMinimum);
}

std::string Sell(Session& session, const Order& order) {
  Stall stall(session);
  const std::vector<Offer> offers = stall.Offers();
  const auto offer =
      std::ranges::find(offers, order.goodsId, [](const Offer& each) { return each.goods->id; });
  // Goods that are sold out for good or whose countdown has ended also land here, as Offers leaves
  // them out.
  if (offer == offers.end()) return order.Refuse("no such goods");
  if (!offer->available) return order.Refuse("price, requirements or limit not met");
  // Refers to the settings' own entry, not to the local list of offers.
  const GoodsSettings& goods = *offer->goods;
  if (!Suits(order, goods, session.settings)) return order.Refuse("not through this channel");

  stall.Sell(goods, order.IntoPurse());
  // The rebate is not paid here. It is kept as a token, which a later "withdraw_return_coin" claim
  // for these goods redeems.
  if (goods.rebate > 0) OweRebate(session, goods.id, goods.rebate);
  return Result(order.IntoPurse() ? "Sandbox/PurseResult" : "Sandbox/PaidResult", goods.name,
                goods.rebate);
}

std::string PayOutPurse(Session& session, const Order& order) {
  Stall stall(session);
  // The floor of 1 refuses an empty purse even where the settings' minimum is 0.
  if (stall.Purse() < std::max(session.settings.pixMinimum, 1)) {
    return order.Refuse("the purse is below its minimum");
  }
  return Result("Sandbox/PaidResult", stall.PayOutPurse(), 0);
}

std::string History(Session& session) {
  Json list = Json::array();
  for (const CashOut& past : Stall(session).History()) {
    list.push_back(
        {{"time_stamp", past.stamp},
         {"amount", past.amount},
         {"status", Translate(past.intoPurse ? "Sandbox/PurseStatus" : "Sandbox/PaidStatus")},
         {"status_int", past.intoPurse ? kPendingStatus : kPaidStatus}});
  }
  return WriteJson({{"list", list}});
}

}  // namespace

void ServeCashOut(Session& session) {
  session.OnRequest("queryGoodsNew", "queryGoodsNew_Finish",
                    [&session](const Request&) { return Catalogue(session); });
  session.OnRequest("queryWithdrawList", "withDrawList_Finish",
                    [&session](const Request&) { return History(session); });
  session.OnRequest("withDraw", "withDraw_Finish", [&session](const Request& request) {
    const Order order{request.Int(0), request.Text(3), request.Text(5), request.Text(6)};
    // A payout takes the whole purse, so the order's goods id and channel play no part in it.
    return order.category == "purse2draw" ? PayOutPurse(session, order) : Sell(session, order);
  });
}

}  // namespace kalvora::sandbox
