#include "rewards/tasks/task_entrance.hpp"

#include "engine/animation/animator.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/main_screen/main_ui_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

constexpr int kLoadWaitSeconds = 10;
constexpr char kVideoNotLoaded[] = "0";

}  // namespace

// The main screen is searched for, as a reply may come before a new scene's board has found it.
Node& TaskEntrance::Place(const Template& view, Vec2 anchoredPosition) {
  Node& entrance = Instantiate(view, Scene::FindFirst<MainUIManager>()->header);
  entrance.transform().anchoredPosition = anchoredPosition;
  return entrance;
}

void TaskEntrance::Bind(Binder& binder) {
  binder.Link("btn", btn);
  binder.Link("ani", ani);
}

void TaskEntrance::OnCreate() { btn->onClick.Subscribe(this, &TaskEntrance::OnPressed); }

void TaskEntrance::PlayVideo() {
  VantorAdManager& ads = VantorAdManager::Instance();
  if (ads.IsReadyVideo()) return OnBoxAction("");

  PopManager::Ins().Show(PopType::PopADLoadingView);
  ads.LoadVideo("");
  timecount = 0;
  loadWait_.Cancel();
  loadWait_ = Timer::Every(1, {this, &TaskEntrance::CountLoadWait});
  VantorAdverManager::OnRewardAdLoadedAction() = {this, &TaskEntrance::OnBoxAction};
  Log::Info("coin noreadyad");
}

void TaskEntrance::CountLoadWait() {
  if (++timecount < kLoadWaitSeconds) return;
  EndLoadWait();
  PopManager::Ins().HidePopadLoadingView();
}

void TaskEntrance::EndLoadWait() {
  loadWait_.Cancel();
  // Somebody else may be waiting for a video by now.
  auto& onLoaded = VantorAdverManager::OnRewardAdLoadedAction();
  if (onLoaded.owner() == this) onLoaded = nullptr;
}

void TaskEntrance::OnBoxAction(const std::string& result) {
  PopManager::Ins().HidePopadLoadingView();
  if (result == kVideoNotLoaded) {
    timecount = kLoadWaitSeconds;
    return;
  }
  // One press is one video: the next is loaded as this one closes, and must not play too.
  if (VantorAdManager::Instance().IsReadyVideo()) EndLoadWait();
  AdMgr::Ins()->ShowRV(videoPlace_, videoPlace_, {this, &TaskEntrance::OnVideoWatched});
  Log::Info("onclick");
}

void TaskEntrance::OnVideoWatched() {
  ShowUsed();
  VantorAdverManager::OnRewardAdLoadedAction() = nullptr;
  ServerCoinRewardMgr::Post(event_, /*random=*/"", RewardMgr::ad_value(), RewardMgr::ad_currency(),
                            /*amount=*/0, /*extraId=*/0, /*scene=*/"");
}

}  // namespace kalvora
