#include "rewards/server/use_info.hpp"

#include "engine/json/record.hpp"

namespace kalvora {

void Debris::Describe(JsonFields& field) {
  field("on", on);
  field("entrance", entrance);
  field("need_durian", need_durian);
  field("collect_durian", collect_durian);
  field("star_entrance", star_entrance);
  field("star_countdown", star_countdown);
}

void Goods::Describe(JsonFields& field) {
  field("coin", coin);
  field("name", name);
  field("cash", cash);
  field("symbol", symbol);
}

void UseInfo::Describe(JsonFields& field) {
  field("app_id", app_id);
  field("user_id", user_id);
  field("flag", flag);
  field("coin", coin);
  field("durian", durian);
  field("score", score);
  field("active_days", active_days);
  field("launch_country", launch_country);
  field("next_slots_score", next_slots_score);
  field("draw_guide", draw_guide);
  field("reg_stamp", reg_stamp);
  field("cash", cash);
  field("decimals", decimals);
  field("debris", debris);
  field("unlock_fruit", unlock_fruit);
  field("goods", goods);
  field("level", level);
  field("block_ad_stamp", block_ad_stamp);
}

}  // namespace kalvora
