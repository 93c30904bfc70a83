// The older combo gift, which asks the server for coins after every combo outside a cool-down. It
// ships switched off; the supplementary gift has taken its place and shares its interval.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class ComboGiftMgr final : public SceneSingleton<ComboGiftMgr> {
 public:
  // Read when the scene is loaded.
  static bool& isUse();
  static bool isInCD();
  // Seconds of the cool-down, and of the wait for the server.
  static int ConfigInterval();

  // A sample coin-reward reply.
  static std::string EditorJson();

  // Starts the cool-down.
  void StartTimer();
  void CancelTimer_CloseWindow();
  void CancelTimer_WaitServer() { timerWaitServerReback.Cancel(); }

  bool isWaitingServer = false;  // A request is outstanding.

 private:
  void Start() override;

  void OnFlowerHide();
  void AskServer();

  Timer timerWaitServerReback;
};

}  // namespace kalvora
