#pragma once

#include "engine/base/enum_names.hpp"

namespace kalvora {

// What has earned a coin reward. The server gets the value's name.
enum class EnumEventIdCoinReward {
  newer_durian,
  boom_durian,
  combo,
  level,
  durian_score,
  luck_slots,
  newer_gift,
  incentive_ad,
  unlock_fruit,
  unlock_fruit_ad,
  withdraw_return_coin,
  watch_ad,
  suspend_coin,
};

// clang-format off
constexpr auto EnumNames(EnumEventIdCoinReward) {
  return std::array{
      "newer_durian", "boom_durian", "combo", "level", "durian_score", "luck_slots", "newer_gift",
      "incentive_ad", "unlock_fruit", "unlock_fruit_ad", "withdraw_return_coin", "watch_ad",
      "suspend_coin"};
}
// clang-format on

}  // namespace kalvora
