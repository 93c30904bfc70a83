/*
 * Registers the task components in one call, managers first and then entrances; TaskEntrance is
 * abstract and so is not listed.
 */
#include "rewards/tasks/registration.hpp"

#include "engine/templates/template.hpp"
#include "rewards/tasks/entrance_fly_bubble.hpp"
#include "rewards/tasks/entrance_watch_ad.hpp"
#include "rewards/tasks/task_mgr.hpp"
#include "rewards/tasks/task_mgr_fly_bubble.hpp"
#include "rewards/tasks/task_mgr_watch_ad.hpp"

namespace kalvora {

void RegisterTasks() {
  RegisterComponents<TaskMgr, TaskMgr_FlyBubble, TaskMgr_WatchAd>();
  RegisterComponents<Entrance_FlyBubble, Entrance_WatchAd>();
}

}  // namespace kalvora
