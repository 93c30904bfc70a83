// The root of the server layer. The game never speaks to a network: a request is one call of a
// host's method, sent once, and its reply comes later as a message (see server_reply.hpp).
// The component lives on the server object, which outlasts scene loads together with the other
// server managers on it, and follows the host's word on whether the cash economy is shown.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "engine/bridge/bridge.hpp"

namespace kalvora {

class VantorCurrentcyAdSingle;

class ServerMgr final : public SceneSingleton<ServerMgr> {
 public:
  // Requests go to the host. Otherwise each manager answers itself with a sample reply.
  static bool& IsUseAnd() { return AppState<Switches>().useHost; }
  // The game starts on sample data and does not wait for the server.
  static bool& IsUseTest() { return AppState<Switches>().useSamples; }

  // Each request takes a fresh object; the host keeps the state.
  static JavaObject JavaObj();
  static VantorCurrentcyAdSingle CallJava();

  // Once per run of the App.
  void Init();

 private:
  // Only tests change them.
  struct Switches {
    bool useHost = true;
    bool useSamples = false;
  };

  void Start() override;

  void AndroidSDKOnOnlineEarningSwitchChangedAction(const std::string& value);
};

}  // namespace kalvora
