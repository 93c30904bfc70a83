// The developer panel of the reward popup: it picks the kind of the sample coin-reward replies.
#pragma once

#include "app/dev/dev_panel.hpp"

namespace kalvora {

class Toggle;

class DevPanel_VideoPopUp final : public DevPanel {
 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void TogCollect(bool isOn);
  void TogCanDouble(bool isOn);

  Ref<Toggle> togCollect;
  Ref<Toggle> togCanDouble;
};

}  // namespace kalvora
