/*
 * Keeps the box in step with the server's replies. A reply ends the old wait, shows or hides the
 * box by the online switch and starts a new countdown if there is time to wait; OnTick then
 * carries each second to the box.
 */
#include "rewards/tasks/task_mgr_watch_ad.hpp"

#include "core/interface_scene_const.hpp"
#include "engine/templates/binder.hpp"
#include "rewards/tasks/entrance_watch_ad.hpp"
#include "rewards/tasks/server_task_mgr.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr VantorOnlineParam opeboxtips{"opeboxtips", "0"};
constexpr Vec2 kBoxPosition{-150, -550};

}  // namespace

bool TaskMgr_WatchAd::IsUse() { return VantorUtils::On(opeboxtips); }

std::string TaskMgr_WatchAd::EditorJson() {
  return ServerTaskMgr::SampleRewardJson(
      InterfaceSceneConst::interfaceSceneCoinRewardWatchAdVideoPopup);
}

void TaskMgr_WatchAd::OnReceive(const Watch_adData& data) {
  countdown_.Cancel();
  const bool isUse = IsUse();
  // The view is made once, at the first reply with the switch on, so with the switch off there may
  // be no box at all.
  if (isUse && !entrance) {
    entrance = TaskEntrance::Place(*entranceTemplate, kBoxPosition).Get<Entrance_WatchAd>();
  }
  if (entrance) entrance->node().SetActive(isUse);
  if (!isUse) return;

  entrance->UpdateState(data);
  entrance->SetCountDown(data.countdown);
  // The countdown takes one off before its first tick, so it is started only above 0.
  if (data.countdown > 0) countdown_.Start(data.countdown, {this, &TaskMgr_WatchAd::OnTick});
}

void TaskMgr_WatchAd::Bind(Binder& binder) { binder.Require("entranceTemplate", entranceTemplate); }

void TaskMgr_WatchAd::OnTick(int secondsLeft) {
  // SetCountDown turns the timer on, so OnTimer, which hides it, has to come second. A wait of 2
  // writes 00:01, then 00:00, and ends.
  entrance->SetCountDown(secondsLeft);
  if (secondsLeft == 0) entrance->OnTimer();
}

}  // namespace kalvora
