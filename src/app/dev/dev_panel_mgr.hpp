// Brings up the main screen's developer panel, on the test key B or the host's debug message.
#pragma once

#include <string>

#include "core/singleton.hpp"

namespace kalvora {

class DevPanelMgr final : public SceneSingleton<DevPanelMgr> {
 public:
  void Show();
  void OnEnterDebug(const std::string& json);

 private:
  void OnCreated() override;
  void Update() override;
  void AddListener();
};

}  // namespace kalvora
