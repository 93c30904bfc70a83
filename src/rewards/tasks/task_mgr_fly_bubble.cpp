/*
 * Creates the bubble on the first reply that finds the task switched on, and reuses it afterwards.
 * Each reply replaces the wait: the bubble shows at once or stays hidden until the countdown
 * reaches 0.
 */
#include "rewards/tasks/task_mgr_fly_bubble.hpp"

#include "core/interface_scene_const.hpp"
#include "engine/templates/binder.hpp"
#include "rewards/tasks/entrance_fly_bubble.hpp"
#include "rewards/tasks/server_task_mgr.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr VantorOnlineParam opencointips{"opencointips", "0"};
constexpr Vec2 kBubblePosition{0, -900};

}  // namespace

bool TaskMgr_FlyBubble::IsUse() { return VantorUtils::On(opencointips); }

std::string TaskMgr_FlyBubble::EditorJson() {
  return ServerTaskMgr::SampleRewardJson(
      InterfaceSceneConst::interfaceSceneCoinRewardSuspendCoinVideoPopup);
}

void TaskMgr_FlyBubble::OnReceive(const Suspend_coinData& data) {
  // Comes before the switch is read, so that an old wait cannot bring the bubble back after the
  // task has been turned off.
  countdown_.Cancel();
  if (!IsUse()) {
    if (entrance) entrance->node().SetActive(false);
    return;
  }
  if (!entrance) {
    entrance = TaskEntrance::Place(*entranceTemplate, kBubblePosition).Get<Entrance_FlyBubble>();
  }
  // The cancel has set needCoinTime to 0, so a press passes the time check right away.
  if (data.countdown <= 0) return entrance->Show();
  entrance->node().SetActive(false);
  countdown_.Start(data.countdown, {this, &TaskMgr_FlyBubble::OnTick});
}

void TaskMgr_FlyBubble::Bind(Binder& binder) {
  binder.Require("entranceTemplate", entranceTemplate);
}

void TaskMgr_FlyBubble::OnTick(int coinCount) {
  // Ticks above 0 have nothing to update, as the bubble is hidden while it waits.
  if (coinCount == 0) entrance->Show();
}

}  // namespace kalvora
