// Asks whether the player really wants to quit. The Back key opens it.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;

namespace PopUpUI {

class ExitSure final : public PopUpOf<ExitSure> {
 public:
  static ExitSure* Show();

  void OnClose() override;
  void OnOK();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnDisable() override;

  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;  // Confirms.
  Ref<Button> stayButton;
};

}  // namespace PopUpUI
}  // namespace kalvora
