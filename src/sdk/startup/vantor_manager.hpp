// Starts the SDK layer when it is created: the log, analytics, ads and with them the host's SDK.
// Nothing here waits for the host, whose answer is the message "init_Finish".
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class VantorManager final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace kalvora
