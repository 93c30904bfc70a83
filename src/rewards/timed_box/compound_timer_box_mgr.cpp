/*
 * Fills a chest on the main screen with the time since the last reward and offers a video once it
 * is full. Start waits for the end of the frame, and only if isUse is set by then does it create
 * the chest and subscribe to events. A timer calls UpdateFill each second; at full the chest hops
 * and its button works. A press or a merge then stops the timer and opens the pop up, and
 * RestartTimer begins the next round. The clock itself is kept by MergeRewards; the slider only
 * mirrors it.
 */
#include "rewards/timed_box/compound_timer_box_mgr.hpp"

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/game_data_manager.hpp"
#include "core/json_helper.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/merge_rewards.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/timed_box/box_rock_animation.hpp"
#include "ui/main_screen/main_ui_manager.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/toasts/toast_mgr.hpp"

namespace kalvora {
namespace {

constexpr Vec2 kChestPosition{110, 110};
constexpr float kFillStepSeconds = 1;

struct BoxState {
  bool isUse = false;
  double lastVideoPop = Time::UnixNow();
};

// 1 or more when the chest is full.
double Fill() {
  const auto elapsed = static_cast<double>(MergeRewards::SecondsSinceLast());
  const int interval = MergeRewards::Interval();
  // With an interval of 120 seconds, 30 elapsed give 0.25. An interval of 0 cannot be divided by,
  // so the elapsed seconds stand in, and the chest is full from the first one.
  return interval == 0 ? elapsed : elapsed / interval;
}

}  // namespace

bool& CompoundTimerBoxMgr::isUse() { return AppState<BoxState>().isUse; }

double& CompoundTimerBoxMgr::lastVideoPop() { return AppState<BoxState>().lastVideoPop; }

std::string CompoundTimerBoxMgr::EditorJson() {
  return JsonHelper::ToJson(ServerCoinRewardMgr::SampleReply());
}

void CompoundTimerBoxMgr::RestartTimer() {
  // The clock goes first, so that the timer's first tick already measures the new round.
  MergeRewards::RestartClock();
  StartTimer_CompoundSlider();
}

void CompoundTimerBoxMgr::RefreshOnOpenVideoPopUp() {
  if (isUse()) lastVideoPop() = Time::UnixNow();
}

void CompoundTimerBoxMgr::RefreshGamedataMgrTimer() {
  if (isUse()) MergeRewards::ResetInterval();
}

void CompoundTimerBoxMgr::StartTimer_CompoundSlider() {
  if (!HasChest()) return;
  // Replaces a running timer, so that two never drive the one slider.
  timerCoCompoundSlider.Cancel();
  // The slider stays at 0 until the first tick, a second later, brings the real share.
  m_chestSlider->SetFillAmount(0);
  timerCoCompoundSlider = Timer::Every(kFillStepSeconds, {this, &CompoundTimerBoxMgr::UpdateFill});
}

// Leaves the clock and the slider as they are, so a full chest still looks full after it.
void CompoundTimerBoxMgr::StopTimer_CompoundSlider() {
  if (!HasChest()) return;
  timerCoCompoundSlider.Cancel();
  btnEntrance->interactable = false;
  chestLoop->StopAnimation();
}

// Goes further than the plain stop: it also sets the clock back and empties the slider, which then
// stands still until the timer is started again.
void CompoundTimerBoxMgr::StopBoxProgress() {
  if (!HasChest()) return;
  StopTimer_CompoundSlider();
  MergeRewards::RestartClock();
  m_chestSlider->SetFillAmount(0);
}

Vec2 CompoundTimerBoxMgr::PosBtnEntrance() const {
  if (btnEntrance) return btnEntrance->transform().anchoredPosition;
  Log::Error("CompoundTimerBoxMgr.btnEntrance==null");
  return {};
}

void CompoundTimerBoxMgr::Bind(Binder& binder) {
  binder.Require("entranceTemplate", entranceTemplate);
}

void CompoundTimerBoxMgr::Start() { StartRoutine(StartAtEndOfFrame()); }

Routine CompoundTimerBoxMgr::StartAtEndOfFrame() {
  co_await EndOfFrame{};
  if (!isUse()) co_return;
  CreateEntrance();
  GameManager& game = GameManager::Instance();
  // This hears changes only; the switch's present value is applied by OnLoadFinsh at the end.
  GameDataManager::Instance().OnlineEarningSwitch.OnValueChanged.Subscribe(
      this, &CompoundTimerBoxMgr::OnChangeEarnState);
  game.m_MainUIManager->OnLoadFinsh.Subscribe(this, &CompoundTimerBoxMgr::OnLoadFinsh);
  game.m_FruitManager->EventOnCompounded.Subscribe(this, &CompoundTimerBoxMgr::OnCompounded);
  SetInitState();
  // Called directly as well, so that the first round does not depend on a load signal still to
  // come.
  OnLoadFinsh();
}

void CompoundTimerBoxMgr::CreateEntrance() {
  Node& entrance = Instantiate(*entranceTemplate, GameManager::Instance().m_MainUIManager->footer);
  entrance.transform().anchoredPosition = kChestPosition;
  btnEntrance = entrance.Get<Button>();
  btnEntrance->onClick.Subscribe(this, &CompoundTimerBoxMgr::BtnEntrance);
  chestLoop = entrance.GetInChildren<BoxRockAnimation>();
  m_chestSlider = entrance.FindBelow("slider")->Get<Image>();
}

void CompoundTimerBoxMgr::SetInitState() { btnEntrance->interactable = false; }

// False until the chest has been created and whenever isUse is off; the timer methods then do
// nothing.
bool CompoundTimerBoxMgr::HasChest() const { return isUse() && btnEntrance; }

void CompoundTimerBoxMgr::OnLoadFinsh() {
  RefreshGamedataMgrTimer();
  StartTimer_CompoundSlider();
  OnChangeEarnState(GameDataManager::Instance().OnlineEarningSwitch.value());
}

void CompoundTimerBoxMgr::OnChangeEarnState(bool on) {
  if (HasChest()) btnEntrance->node().SetActive(on);
}

void CompoundTimerBoxMgr::UpdateFill() {
  const double fill = Fill();
  m_chestSlider->SetFillAmount(static_cast<float>(fill));
  if (fill < 1) return;
  // The timer runs on when the chest is full and comes here each second; StartAnimation ignores
  // the repeats.
  chestLoop->StartAnimation();
  btnEntrance->interactable = true;
}

void CompoundTimerBoxMgr::OnCompounded() {
  if (!isUse() || !MergeRewards::AreAllowed()) return;
  // Works the fill out afresh, so a merge need not wait for the slider's next tick.
  if (Fill() < 1 || !GameDataManager::Instance().isShowReward || BlockAdMgr::BlockedAd()) return;
  StopTimer_CompoundSlider();
  Log::Info("FruitManager: show video pop up");
  RewardItem_Compound().ShowVideoPop();
}

void CompoundTimerBoxMgr::BtnEntrance() {
  // Unlike a merge, a press gets an answer when ads are blocked. The fill is not checked here,
  // since UpdateFill turns the button on only at full.
  if (BlockAdMgr::BlockedAd()) return ToastMgr::Ins()->SetOpen(LocaleMgr::cantClickCompoundBox());
  if (!GameDataManager::Instance().isShowReward) return;
  StopTimer_CompoundSlider();
  RewardItem_Compound().ShowVideoPop();
}

}  // namespace kalvora
