// The user-info reply: the player's balances and flags as the server holds them.
#pragma once

#include <cstdint>
#include <string>

namespace kalvora {

class JsonFields;

// The fragment feature's settings.
struct Debris {
  int on = 0;
  int entrance = 0;
  int need_durian = 0;
  int collect_durian = 0;
  int star_entrance = 0;
  int star_countdown = 0;

  void Describe(JsonFields& field);
};

// The next cash-out goods.
struct Goods {
  int coin = 0;  // Its price.
  std::string name;
  std::string cash;    // Its worth.
  std::string symbol;  // Of the currency.

  void Describe(JsonFields& field);
};

struct UseInfo {
  int app_id = 0;
  int user_id = 0;
  int flag = 0;  // Bits of the account; ServerUserInoMgr names two of them.
  int coin = 0;
  int durian = 0;
  int score = 0;
  int active_days = 0;
  std::string launch_country;
  int next_slots_score = 0;
  int draw_guide = 0;  // 1 when the cash-out guide is due.
  std::int64_t reg_stamp = 0;
  std::string cash;
  int decimals = 0;  // Of cash amounts.
  Debris debris;
  int unlock_fruit = 0;  // Fruits of this value or more are still reported as unlocks.
  Goods goods;
  int level = 0;                    // A row of the level table, from 0.
  std::int64_t block_ad_stamp = 0;  // Unix seconds until which ads are blocked.

  void Describe(JsonFields& field);
};

}  // namespace kalvora
