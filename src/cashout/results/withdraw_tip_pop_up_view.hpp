// Tells the player that a goods item has come within reach, and leads to the catalogue.
#pragma once

#include "cashout/server/withdrawal_data.hpp"
#include "engine/base/callback.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;

namespace PopUpUI {

class WithdrawTipPopUpView final : public PopUpOf<WithdrawTipPopUpView> {
 public:
  static WithdrawTipPopUpView* Show(const WithDrawalGoodsData& goods, Action okCallBack);
  // Closes the tip if it is open.
  static void SetClose();

  void OnClose() override;
  void OnOK();

 private:
  static constexpr char path[] = "WithdrawalPanel/WithdrawTipPopUpView";

  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Text> m_MoneyText;
  Ref<Button> m_OkButton;
  Ref<Button> m_CloseButton;

  Action s_okCallBack;
};

}  // namespace PopUpUI
}  // namespace kalvora
