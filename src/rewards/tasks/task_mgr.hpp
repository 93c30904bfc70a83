// The tasks are two entrances on the main screen that pay coins for a video, each again after a
// wait that the server sets. This takes the task reply, which the host addresses to the node
// "TaskMgr" as the message "TaskInfoFinish", and hands each task its share.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.hpp"
#include "engine/bridge/bridge.hpp"

namespace kalvora {

class TaskMgr_FlyBubble;
class TaskMgr_WatchAd;

class TaskMgr final : public SceneSingleton<TaskMgr>, public MessageReceiver {
 public:
  // Unix time, to the nearest second.
  static std::int64_t GetTimeStamp();

  void TaskInfoFinish(const std::string& json);

  bool OnMessage(const std::string& name, const std::string& payload) override;

 private:
  void Bind(Binder& binder) override;
  void Start() override;
  Routine ListenForLoad();
  void OnLoad();

  Ref<TaskMgr_FlyBubble> flyBubbleMgr;
  Ref<TaskMgr_WatchAd> adEntranceMgr;
};

}  // namespace kalvora
