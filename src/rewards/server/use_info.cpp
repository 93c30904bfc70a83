/*
 * Ties the JSON keys of the user-info reply to their fields, with the goods as a nested record.
 * The same description serves ReadReply and the test mode's ToJson, so a renamed key affects both.
 */
#include "rewards/server/use_info.hpp"

#include "engine/json/record.hpp"

namespace kalvora {

void Goods::Describe(JsonFields& field) {
  field("coin", coin);
  field("name", name);
  field("cash", cash);
  field("symbol", symbol);
}

void UseInfo::Describe(JsonFields& field) {
  field("flag", flag);
  field("coin", coin);
  field("durian", durian);
  field("launch_country", launch_country);
  field("next_slots_score", next_slots_score);
  field("draw_guide", draw_guide);
  field("cash", cash);
  field("decimals", decimals);
  field("unlock_fruit", unlock_fruit);
  field("goods", goods);
  field("level", level);
  field("block_ad_stamp", block_ad_stamp);
}

}  // namespace kalvora
