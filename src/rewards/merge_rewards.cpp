/*
 * Keeps one clock and one interval for the merge rewards in GameDataManager, with the time stored
 * as a text of Unix seconds.
 */
#include "rewards/merge_rewards.hpp"

#include "core/game_data_manager.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "sdk/online/static_online_params.hpp"

namespace kalvora::MergeRewards {

bool AreAllowed() {
  if (!RewardMgr::isUseCompoundReward()) Log::Info("关掉了合成触发的奖励");
  return RewardMgr::isUseCompoundReward();
}

std::int64_t SecondsSinceLast() {
  const std::string stored = GameDataManager::Instance().mainUIChestLastTriggerTime.value();
  const std::int64_t now = Time::UnixSeconds();
  // A text that is not a number counts as 0, so the time since then is huge and holds no reward
  // back.
  const std::int64_t last = ParseNumber<std::int64_t>(stored).value_or(0);
  // Comparing first keeps the result from going negative: 160 after 100 gives 60, and 100 after
  // 160 gives 0.
  return now > last ? now - std::max<std::int64_t>(last, 0) : 0;
}

void RestartClock() {
  GameDataManager::Instance().mainUIChestLastTriggerTime.SetValue(
      std::to_string(Time::UnixSeconds()));
}

int Interval() { return GameDataManager::Instance().Compound_Reward_TimeInter.value(); }

void ResetInterval() {
  GameDataManager::Instance().Compound_Reward_TimeInter.SetValue(
      StaticOnlineParams::intCompound_Reward_TimeInter());
}

}  // namespace kalvora::MergeRewards
