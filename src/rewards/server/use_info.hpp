// The user-info reply: the player's balances and flags as the server holds them.
#pragma once

#include <cstdint>
#include <string>

namespace kalvora {

class JsonFields;

// The next cash-out goods.
struct Goods {
  int coin = 0;  // Its price.
  std::string name;
  std::string cash;    // Its worth.
  std::string symbol;  // Of the currency.

  void Describe(JsonFields& field);
};

// The server sends more (its ids, stamps and the fragment feature's settings), which the game does
// not read and so does not check.
struct UseInfo {
  int flag = 0;  // Bits of the account; ServerUserInoMgr names two of them.
  int coin = 0;
  int durian = 0;
  std::string launch_country;
  int next_slots_score = 0;
  int draw_guide = 0;  // 1 when the cash-out guide is due.
  std::string cash;
  int decimals = 0;      // Of cash amounts.
  int unlock_fruit = 0;  // Fruits of this value or more are still reported as unlocks.
  Goods goods;
  int level = 0;                    // A row of the level table, from 0.
  std::int64_t block_ad_stamp = 0;  // Unix seconds until which ads are blocked.

  void Describe(JsonFields& field);
};

}  // namespace kalvora
