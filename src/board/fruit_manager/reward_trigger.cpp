// A short while after a merge, the reward features get their chance to make an offer.
#include "board/fruit_manager.hpp"
#include "board/online_counts.hpp"
#include "board/ports.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

struct MergeCount {
  int sinceLastTrigger = 0;
};

}  // namespace

// Returned by reference, because CompoundPair raises the count in place and Reward sets it back to
// 0.
int& FruitManager::compoundTimes() { return AppState<MergeCount>().sinceLastTrigger; }

// CompoundPair calls this for each pair it merges. The result is true when a delayed offer was
// requested, and false while an unlock offer is open or no merge has been counted.
bool FruitManager::Reward() {
  if (IsUnlockOfferOpen()) {
    Log::Error("已经进入了解锁，就不进行XReward奖励核查了");
    return false;
  }
  int& merges = compoundTimes();
  if (merges <= 0) return false;  // The guide's merges are not counted.

  const bool isMultiple =
      Remainder(merges, OnlineCount(StaticOnlineParams::Compound_X_Reward)) == 0;
  if (isMultiple && IsFirstRewardDue() && !IsNewcomerGiftInUse()) {
    Log::Info("FruitManager:1reward");
  } else {
    Log::Info("FruitManager:compscount：{} firstvideo：{}", isMultiple, IsFirstRewardDue());
    Log::Info("FruitManager CompoundXReward: compoundTimes{}", merges);
    merges = 0;
    Log::Info("FruitManager CompoundXReward:2reward");
  }
  m_Host->StartRoutine(CompoundXRewardDelayTime());
  return true;
}

// Merges in quick succession each start this routine, but the flag lets only the first one wait,
// so they share one offer. A setting of 1500 gives a wait of 1.5 seconds.
Routine FruitManager::CompoundXRewardDelayTime() {
  if (inDelayTime) {
    Log::Info("FruitManager:已开启携程：CompoundXRewardDelayTime");
    co_return;
  }
  inDelayTime = true;
  const int milliseconds = OnlineCount(StaticOnlineParams::Compound_X_Reward_Delay_Time);
  co_await Seconds{static_cast<float>(milliseconds) / kMillisecondsPerSecond};
  // Cleared before the event, so that a merge from here on can start the next wait.
  inDelayTime = false;
  EventOnCompounded();
}

// The interval must be exceeded, not just reached: with an interval of 60, an elapsed time of 60
// is too early and 61 is enough. A negative time, after the clock was set back, counts as not
// ready.
bool FruitManager::RewardInterTimeReady() {
  const double elapsed = Time::UnixNow() - LastTimedBoxOfferTime();
  const int interval = GameDataManager::Instance().Compound_Reward_TimeInter.value();
  Log::Info("FruitManager: {} s since the last offer, of {} s", elapsed, interval);
  if (elapsed <= interval) return false;
  Log::Info("FruitManager:cha > timeSpanZero  RewardInterTimeReady");
  return true;
}

}  // namespace kalvora
