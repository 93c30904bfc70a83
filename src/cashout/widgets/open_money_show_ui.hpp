// Keeps its node active exactly while the cash economy is shown.
#pragma once

#include "core/game_data_manager.hpp"

namespace kalvora {

class OpenMoneyShowUI final : public Component {
 private:
  void Start() override {
    GameDataManager::Instance().OnlineEarningSwitch.OnValueChanged.Subscribe(
        this, &OpenMoneyShowUI::OnValueChangedBool);
    OnValueChangedBool();
  }

  void OnValueChangedBool() {
    node().SetActive(GameDataManager::Instance().OnlineEarningSwitch.value());
  }
};

}  // namespace kalvora
