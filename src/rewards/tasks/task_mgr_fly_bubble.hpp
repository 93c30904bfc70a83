// The bubble task: hides its entrance for as long as the server says, then lets it float in.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "rewards/tasks/task_countdown.hpp"
#include "rewards/tasks/task_list_data.hpp"

namespace kalvora {

class Entrance_FlyBubble;
struct Template;

class TaskMgr_FlyBubble final : public SceneSingleton<TaskMgr_FlyBubble> {
 public:
  // The task's online switch, read anew each time.
  static bool IsUse();
  // A sample reply to the task's coin reward.
  static std::string EditorJson();

  void OnReceive(const Suspend_coinData& data);

  // The unix second from which the bubble may be used.
  std::int64_t needCoinTime() const { return countdown_.EndsAt(); }

 private:
  void Bind(Binder& binder) override;
  void OnTick(int coinCount);

  const Template* entranceTemplate = nullptr;
  Ref<Entrance_FlyBubble> entrance;
  TaskCountdown countdown_;
};

}  // namespace kalvora
