/*
 * Works out the waiting times that need more than a plain read of an online parameter. Each call
 * reads afresh, so a change by the operator shows at the next call.
 */
#include "sdk/online/static_online_params.hpp"

#include "core/dev_config.hpp"
#include "engine/base/log.hpp"
#include "sdk/ports.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora::StaticOnlineParams {

int intCompound_Reward_TimeInter() {
  constexpr int kDeveloperSeconds = 3;
  constexpr int kThrottledSeconds = 3600;
  constexpr int kSecondsForNegative = 21;

  // The order matters: the developer's 3 seconds win even over the throttled hour.
  if (DevConfig::Ins().isFastComopoundSlider) return kDeveloperSeconds;
  if (AreMergeRewardsThrottled()) return kThrottledSeconds;
  const int seconds = VantorUtils::OnlineParametersIntByAppStart(Compound_Reward_TimeInter);
  // Only a negative number is replaced: -1 gives 21, while 0 stays 0.
  return seconds < 0 ? kSecondsForNegative : seconds;
}

int intSlotsMaxWaitTime() { return VantorUtils::OnlineParametersIntByAppStart(SlotsMaxTime); }

void Init() { Log::Info("Static Online Params"); }

}  // namespace kalvora::StaticOnlineParams
