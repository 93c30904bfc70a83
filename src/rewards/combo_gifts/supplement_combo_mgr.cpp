/*
 * Offers the gift from two events of the board. A merge raises a count that is weighed together
 * with the time since the last reward, while the end of a combo needs the cool-down to be over.
 * Both handlers call ResetCount before the popup, which stops the cool-down's timer but leaves its
 * flag, so RestartTimer or ResumeCoolDown has to set it going again afterwards. The cool-down is
 * in the App's state, the count in this scene object.
 */
#include "rewards/combo_gifts/supplement_combo_mgr.hpp"

#include "board/combo/combo_manager.hpp"
#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/game_data_manager.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/combo_gifts/gift_cool_down.hpp"
#include "rewards/merge_rewards.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {
namespace {

struct SupplementState {
  bool isUse = true;
  GiftCoolDown coolDown;
};

GiftCoolDown& CoolDown() { return AppState<SupplementState>().coolDown; }

bool RulesApply() {
  return MergeRewards::AreAllowed() && SupplementComboMgr::IsUse() &&
         GameDataManager::Instance().isShowReward;
}

bool YieldsToUnlock() {
  const bool open = UnlockFruitMgr::IsOfferOpen();
  if (open) Log::Error("开着水果解锁面板，此次放弃");
  return open;
}

}  // namespace

bool& SupplementComboMgr::isUse() { return AppState<SupplementState>().isUse; }

bool SupplementComboMgr::IsUse() {
  return isUse() && GameDataManager::Instance().OnlineEarningSwitch.value();
}

bool SupplementComboMgr::isInCD() { return CoolDown().isInCD; }

void SupplementComboMgr::RefreshGamedataMgrTimer() {
  if (IsUse()) MergeRewards::ResetInterval();
}

// The clock is the one in MergeRewards, which other merge rewards can read too. The count needs no
// reset here, because it was cleared when the gift was offered.
void SupplementComboMgr::RestartTimer() {
  StartTimer();
  MergeRewards::RestartClock();
}

void SupplementComboMgr::StartTimer() { CoolDown().Start(); }

void SupplementComboMgr::ResumeCoolDown() {
  if (CoolDown().IsHeld()) StartTimer();
}

void SupplementComboMgr::CancelTimer_CloseWindow() { CoolDown().CancelTimer(); }

void SupplementComboMgr::ResetCount() {
  compoundedTimes = 0;
  CancelTimer_CloseWindow();
}

void SupplementComboMgr::Start() { StartRoutine(StartAtEndOfFrame()); }

Routine SupplementComboMgr::StartAtEndOfFrame() {
  co_await EndOfFrame{};
  if (!isUse()) co_return;
  GameManager& game = GameManager::Instance();
  game.m_MainUIManager->OnLoadFinsh.Subscribe(this, &SupplementComboMgr::OnLoadFinsh);
  ComboManager::Ins()->EventOnFlowerHide.Subscribe(this, &SupplementComboMgr::OnFlowerHide);
  game.m_FruitManager->EventOnCompounded.Subscribe(this, &SupplementComboMgr::OnCompounded);
  // Called directly as well, since the load may have finished before the subscription was made.
  OnLoadFinsh();
}

void SupplementComboMgr::OnLoadFinsh() { RefreshGamedataMgrTimer(); }

// One number serves as both the seconds and the merge events that a gift takes.
void SupplementComboMgr::OnCompounded() {
  if (!RulesApply()) return;
  ++compoundedTimes;
  // The merge is already counted, so giving way to the unlock delays the gift without losing
  // progress towards it.
  if (YieldsToUnlock()) return;

  const int needed = MergeRewards::Interval();
  const std::int64_t elapsed = MergeRewards::SecondsSinceLast();
  Log::Info("  interval{}     /   needTime{}     compoundedTimes{}  ", elapsed, needed,
            compoundedTimes);
  // The two limits differ at the edge: with 30 needed, 30 merges are enough, but 30 seconds are
  // not and 31 are.
  if (elapsed <= needed || compoundedTimes < needed || BlockAdMgr::BlockedAd()) return;
  ResetCount();
  Log::Error(
      "    RewardItem_SupplementCombo rewardItem=new RewardItem_SupplementCombo(true);        ");
  RewardItem_SupplementCombo(/*isSupplenetment=*/true).ShowVideoPop();
}

void SupplementComboMgr::OnFlowerHide() {
  if (!RulesApply()) return;
  // The merge rule has no such test, so its gift can come while the cool-down is on.
  if (isInCD()) return Log::Error("在cd中");
  if (YieldsToUnlock() || BlockAdMgr::BlockedAd()) return;
  // Clears the merge rule's count too, so a combo gift makes that rule gather its merges afresh.
  ResetCount();
  RewardItem_SupplementCombo(/*isSupplenetment=*/false).ShowVideoPop();
}

}  // namespace kalvora
