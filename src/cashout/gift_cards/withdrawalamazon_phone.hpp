// Asks where a gift card should be sent, and submits it. The address is never logged.
#pragma once

#include "cashout/server/withdrawal_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class InputField;
class Text;

namespace PopUpUI {

class WithdrawalamazonPhone final : public PopUpOf<WithdrawalamazonPhone> {
 public:
  static WithdrawalamazonPhone* Show(const WithDrawalGoodsData& goodsdata);

  void OnClose() override;
  void OnOK();

 private:
  static constexpr char pathUI[] = "WithdrawalPanel/WithdrawalamazonPhone";

  void Bind(Binder& binder) override;
  void OnCreate() override;

  bool Input_Value() const;
  void End_Value();

  Ref<Text> amountText;
  Ref<InputField> m_Input;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;

  WithDrawalGoodsData m_goodsdata;
};

}  // namespace PopUpUI
}  // namespace kalvora
