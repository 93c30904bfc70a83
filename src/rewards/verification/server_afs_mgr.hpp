// Asks the host for its human-machine verification and receives the result.
#pragma once

#include <string>

#include "core/singleton.hpp"
#include "engine/base/event.hpp"

namespace kalvora {

class ServerAfsMgr final : public SceneSingleton<ServerAfsMgr> {
 public:
  // Raised with the reply's text, after it has been acted on.
  static Event<const std::string&>& onHumanMachineVerification();

  static void Post();
  static void OnReceive(const std::string& json);
};

}  // namespace kalvora
