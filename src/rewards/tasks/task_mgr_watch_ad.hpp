// The box task: keeps its entrance on the screen and counts the server's wait down on it.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "rewards/tasks/task_countdown.hpp"
#include "rewards/tasks/task_list_data.hpp"

namespace kalvora {

class Entrance_WatchAd;
struct Template;

class TaskMgr_WatchAd final : public SceneSingleton<TaskMgr_WatchAd> {
 public:
  // The task's online switch, read anew each time.
  static bool IsUse();
  // A sample reply to the task's coin reward.
  static std::string EditorJson();

  void OnReceive(const Watch_adData& data);

  // The unix second from which the box may be used, and the seconds that its timer still shows.
  std::int64_t needBoxTime() const { return countdown_.EndsAt(); }
  int boxCount() const { return countdown_.SecondsLeft(); }

 private:
  void Bind(Binder& binder) override;
  void OnTick(int secondsLeft);

  const Template* entranceTemplate = nullptr;
  Ref<Entrance_WatchAd> entrance;
  TaskCountdown countdown_;
};

}  // namespace kalvora
