/*
 * Builds the JSON reply that describes the cash-out screen: the player's counters, the two
 * channels with their input forms, and the state of the purse. Stall decides which goods are on
 * offer and how they stand, and the functions here turn that into fields. The list of goods is
 * built once and put into both channels.
 */
#include "sandbox/cashout/catalogue.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"
#include "sandbox/cashout/stall.hpp"

namespace kalvora::sandbox {
namespace {

using Localization::Translate;

// The texts with which a card can tell its limit.
constexpr int kForNewcomers = 1;
// Also stands for goods that are not for newcomers, whatever their limits are.
constexpr int kLimited = 2;

// The gift card test comes first, so a gift card with a countdown still counts as a gift card.
const char* CategoryOf(const GoodsSettings& goods) {
  if (goods.giftCard) return "draw_gift_card";
  return goods.countdown > 0 ? "draw_countdown" : "draw_cash";
}

// "disable" tells of the daily limit alone, while "enable" needs the price and the other
// requirements too. Goods that the player cannot afford yet therefore have 0 in both. "countdown"
// is the time left now, not the length from the settings.
Json Goods(const Settings& settings, const Offer& offer) {
  const GoodsSettings& goods = *offer.goods;
  return {{"id", goods.id},
          {"name", goods.name},
          {"enable", int{offer.available}},
          {"disable", int{offer.usedUpToday}},
          {"remarks", Json::array({Translate("Sandbox/Pretend")})},
          {"coin", goods.coin},
          {"durian", goods.durians},
          {"level", goods.level},
          {"active_days", goods.days},
          {"reward_ad", goods.videos},
          {"category", CategoryOf(goods)},
          {"countdown", offer.secondsLeft},
          {"pay_cash", settings.CashOf(goods.coin)},
          {"draw_day_max", goods.perDay},
          {"draw_life_max", goods.inAll},
          {"category_num", goods.newcomer ? kForNewcomers : kLimited}};
}

Json TextInput(const char* field) {
  return {{"field", field}, {"type", "text"}, {"edit_hint", Translate("Sandbox/MakeItUp")}};
}

// Taking a vector makes "list" a JSON array even when there is a single input.
Json Line(const char* title, const std::vector<Json>& inputs) {
  return {{"title", Translate(title)}, {"list", inputs}};
}

Json NameLine() { return Line("Sandbox/FullName", {TextInput("name")}); }

Json Wallet(const Json& goods) {
  return {
      {"name", Translate("Sandbox/Wallet")},
      {"extra_line", Json::array({NameLine(), Line("Sandbox/Account", {TextInput("account")})})},
      {"goods", goods}};
}

Json Pix(const Settings& settings, const Json& goods) {
  // A braced list made up of pairs that start with a string becomes a JSON object, so "select"
  // maps each kind of key to its label.
  const Json keyKind{{"field", "kind"},
                     {"type", "select"},
                     {"select",
                      {{"email", Translate("Sandbox/Email")},
                       {"phone", Translate("Sandbox/Phone")},
                       {"cpf", "CPF"}}}};
  const std::string minimum = settings.AmountOf(settings.pixMinimum);
  return {{"name", Stall::kPix},
          {"extra_line",
           Json::array({NameLine(), Line("Sandbox/PixKey", {keyKind, TextInput("account")})})},
          {"min_draw_cash", settings.CashOf(settings.pixMinimum)},
          {"lt_cash_remark", FillIn(Translate("Sandbox/BelowMinimum"), minimum)},
          {"goods", goods}};
}

Json Purse(const Settings& settings, int coins) {
  // Rounded down, as the game takes 1 for full.
  const double percent = std::floor(100.0 * coins / std::max(settings.pixMinimum, 1));
  return {{"on", 1},
          {"min_draw_cash", settings.CashOf(settings.pixMinimum)},
          {"purse_cash", settings.CashOf(coins)},
          {"progress", fmt::format("{:.2f}", percent / 100)},
          {"currency", settings.symbol}};
}

}  // namespace

std::string Catalogue(Session& session) {
  const Settings& settings = session.settings;
  const Ledger& ledger = session.ledger;
  const Stall stall(session);
  Json goods = Json::array();
  for (const Offer& offer : stall.Offers()) goods.push_back(Goods(settings, offer));

  // Kept in 64 bits for the currency text; "coin" has to be narrowed to an int.
  const std::int64_t balance = ledger.Balance();
  return WriteJson({{"coin", SaturatingCast<int>(static_cast<double>(balance))},
                    {"durian", ledger.Get(kDurians)},
                    {"level", stall.Level()},
                    {"active_days", ledger.Get(kActiveDays)},
                    {"reward_ad", ledger.Get(kVideos)},
                    {"coin2currency", settings.AmountOf(balance)},
                    {"factories", {{"list", Json::array({Wallet(goods), Pix(settings, goods)})}}},
                    {"pix_purse", Purse(settings, stall.Purse())}});
}

}  // namespace kalvora::sandbox
