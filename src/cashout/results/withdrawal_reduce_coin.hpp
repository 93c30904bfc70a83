// Tells the player that the automatic review of a cash-out took coins back, and lets them object.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;

class WithdrawalReduceCoin final : public PopUpOf<WithdrawalReduceCoin> {
 public:
  static WithdrawalReduceCoin* Show(int reduce_coin);
  // Unlike the other popups' it writes no log line.
  static bool BoolPop() { return instance() != nullptr; }

  void OnClose() override;
  void BtnSupport();

 private:
  static constexpr char pathUi[] = "WithdrawalPanel/WithdrawalReduceCoin";

  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Text> DesText;
  Ref<Button> m_CloseButton;
  Ref<Button> okButton;
  Ref<Button> supportButton;
};

}  // namespace kalvora
