/*
 * Works out how far the player's standing covers what a goods item asks, and pairs the JSON keys
 * of the goods reply with the fields of its records. The records nest, from the reply through the
 * channels down to form lines and goods, and each describes only its own level.
 */
#include "cashout/server/withdrawal_data.hpp"

#include <algorithm>

#include "engine/json/record.hpp"

namespace kalvora {
namespace {

// Divides only when 0 < has < needs, so a need of 0 is never a divisor. 30 of 120 gives 0.25.
double Share(int has, int needs) {
  if (has >= needs) return 1;
  return has > 0 ? static_cast<double>(has) / needs : 0;
}

}  // namespace

double WithdrawalData::ProgressTowards(const WithDrawalGoodsData& goods) const {
  const double durians = Share(durian, goods.durian);
  if (goods.Is(WithDrawGoodsType::draw_gift_card)) {
    return std::min(durians, Share(reward_ad, goods.reward_ad));
  }
  // The smallest share counts, not an average: 900 of 1000 coins and 50 of 100 durians, with the
  // rest met, give 0.5.
  return std::min({durians, Share(coin, goods.coin), Share(level, goods.level),
                   Share(active_days, goods.active_days)});
}

void WithDrawalGoodsData::Describe(JsonFields& field) {
  field("id", id);
  field("name", name);
  field("enable", enable);
  field("disable", disable);
  field("remarks", remarks);
  field("coin", coin);
  field("durian", durian);
  field("active_days", active_days);
  field("reward_ad", reward_ad);
  field("category", category);
  field("countdown", countdown);
  field("pay_cash", pay_cash);
  field("level", level);
  field("draw_day_max", draw_day_max);
  field("draw_life_max", draw_life_max);
  field("category_num", category_num);
}

// The parameter is not called `field` as elsewhere, because it would hide the member of that name.
void WithDrawalDropDownData::Describe(JsonFields& describe) {
  describe("field", field);
  describe("select", select);
  describe("edit_hint", edit_hint);
  describe("remember", remember);
}

void WithDrawalTagLineData::Describe(JsonFields& field) {
  field("title", title);
  field("list", list);
}

void WithDrawalPhoneData::Describe(JsonFields& field) {
  field("name", name);
  field("extra_line", extra_line);
  field("min_draw_cash", min_draw_cash);
  field("lt_cash_remark", lt_cash_remark);
  field("goods", goods);
}

void WithDrawalfactoriesData::Describe(JsonFields& field) { field("list", list); }

void WithDrawalPixPurseData::Describe(JsonFields& field) {
  field("on", on);
  field("min_draw_cash", min_draw_cash);
  field("purse_cash", purse_cash);
  field("progress", progress);
  field("currency", currency);
}

void WithdrawalData::Describe(JsonFields& field) {
  field("coin", coin);
  field("durian", durian);
  field("active_days", active_days);
  field("coin2currency", coin2currency);
  field("factories", factories);
  field("reward_ad", reward_ad);
  field("pix_purse", pix_purse);
  field("level", level);
}

}  // namespace kalvora
