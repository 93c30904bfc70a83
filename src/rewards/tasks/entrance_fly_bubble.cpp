/*
 * Shows the coin bubble, hides it once its video has been watched, and on a press checks the wait
 * and the online switch before it plays the video.
 */
#include "rewards/tasks/entrance_fly_bubble.hpp"

#include "engine/animation/animator.hpp"
#include "rewards/tasks/task_mgr.hpp"
#include "rewards/tasks/task_mgr_fly_bubble.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"

namespace kalvora {

void Entrance_FlyBubble::Show() {
  // ShowUsed turns off the animator's node and the manager turns off this one, so both are turned
  // on here.
  ani->node().SetActive(true);
  node().SetActive(true);
  FinderAndReyunEvent::Ins().FinderDesignEvent("pop_entrance_show");
}

void Entrance_FlyBubble::OnPressed() {
  if (TaskMgr::GetTimeStamp() < TaskMgr_FlyBubble::Ins()->needCoinTime()) {
    return Log::Info("coin time not right ");
  }
  if (!TaskMgr_FlyBubble::IsUse()) return Log::Info("coin not open ");
  FinderAndReyunEvent::Ins().FinderDesignEvent("pop_entrance_click");
  PlayVideo();
}

void Entrance_FlyBubble::ShowUsed() { ani->node().SetActive(false); }

}  // namespace kalvora
