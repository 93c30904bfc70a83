/*
 * Ties the members of the exchange's records to their JSON keys, with one Describe for each
 * record. A Describe hands its members one by one to a JsonFields, so a new member takes part only
 * once it is listed here. The key is a string of its own: renaming a member leaves the format as
 * it was, while editing the string changes it.
 */
#include "cashout/exchange/exchange_records.hpp"

#include "engine/json/record.hpp"

namespace kalvora {

void ExchangeGoodsList::Describe(JsonFields& field) {
  field("goods_name", goods_name);
  field("total_num", total_num);
  field("curr_num", curr_num);
  field("progress0000", progress0000);
}

void ExchangeGoods::Describe(JsonFields& field) { field("list", list); }

void ExchangeIconResult::Describe(JsonFields& field) {
  field("goods_cate", goods_cate);
  field("amount", amount);
  field("giveaway", giveaway);
  field("random", random);
  field("total_num", total_num);
  field("after_num", after_num);
  field("debris_num", debris_num);
  field("coin", coin);
  field("has_next", has_next);
}

void ExchangeTagGoods::Describe(JsonFields& field) {
  field("durian", durian);
  field("active_day", active_day);
  field("balance", balance);
  field("need_durian", need_durian);
  field("need_active_day", need_active_day);
  field("remark", remark);
  field("enable", enable);
  field("amount", amount);
  field("progress", progress);
  field("random", random);
}

void Exchangepopup::Describe(JsonFields& field) {
  field("goods_cate", goods_cate);
  field("amount", amount);
  field("after_progress", after_progress);
  field("skip_ad", skip_ad);
  field("random", random);
}

}  // namespace kalvora
