// Tells the player that there are no more rewards today.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;

class HumanMachineFailed_Tomorrow final : public PopUpOf<HumanMachineFailed_Tomorrow> {
 public:
  // The causes that Show takes.
  static constexpr int kDailyLimit = 1;
  static constexpr int kVerificationFailed = 2;

  static HumanMachineFailed_Tomorrow* Show(int type);

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Button> m_CloseButton;
};

}  // namespace kalvora
