// Tells the player that a reward was refused for abnormal activity. A link in its text asks the
// support to look at the case.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;

class HumanMachineFailed final : public PopUpOf<HumanMachineFailed> {
 public:
  // The causes that Show takes.
  static constexpr int kVerificationFailed = 0;
  static constexpr int kRiskCheck = 1;
  static constexpr int kServerWarning = 2;

  static HumanMachineFailed* Show(int type);
  // Closes it if it is open.
  static void SetClose();

  void OnClose() override;
  void BtnSupport();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Button> m_CloseButton;
  int showType = kVerificationFailed;
};

}  // namespace kalvora
