// Turns a rewarded video's statuses into one outcome: the reward was earned, or it was not.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "engine/base/callback.hpp"

namespace kalvora {

class VantorRewardAd final : public Vantor::VantorSingleComponent<VantorRewardAd> {
 public:
  // With `showPop`, a failure is explained in a message first, whose OK runs `not_success`.
  void ShowRV(const std::string& finderPosition, std::string_view scene, Action success,
              Action not_success, bool showPop);
};

}  // namespace kalvora
