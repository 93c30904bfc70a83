// The reward popup's analytics: one event when it shows an offer, and one for the player's answer.
#pragma once

#include "engine/base/enum_names.hpp"

namespace kalvora {

class RewardItem;

enum class EuButtonType { collect, adTake, noThanks, adDouble, collectDouble };

constexpr auto EnumNames(EuButtonType) {
  return std::array{"collect", "adTake", "noThanks", "adDouble", "collectDouble"};
}

namespace FinderCoinReward {

void Finder_Show(const RewardItem& reward);
void Finder_Click(const RewardItem& reward, EuButtonType buttonType);

}  // namespace FinderCoinReward
}  // namespace kalvora
