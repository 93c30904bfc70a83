// The developer panel of the main screen: it picks the held fruit, hurries the end of the round or
// the slots, and switches the merge rewards.
#pragma once

#include "app/dev/dev_panel.hpp"

namespace kalvora {

class Button;
class Dropdown;
class Toggle;

class DevPanelMainPlaying final : public DevPanel {
 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void BtnChangeAnotherBall();
  void DropdownCreateBall(int intFruitType);
  void BtnReloadScene();
  void BtnLowLine();
  void TogCreateSelectedFruit(bool isOn);
  void TogUseCoinReward(bool isOn);
  void TogFastSlots(bool isOn);

  Ref<Button> btnReloadScene;
  Ref<Button> btnLowLine;
  Ref<Button> btnChangenextFruit;
  Ref<Dropdown> dropdownCreateFruit;  // Its options are the kinds, in their order.
  Ref<Toggle> togCreateSelectedFruit;
  Ref<Toggle> togUseCoinReward;
  Ref<Toggle> togFastSlots;
};

}  // namespace kalvora
