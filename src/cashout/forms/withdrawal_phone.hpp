// The account form of a payment channel, built from the lines that the server sends with it. Its
// Claim submits the cash-out, hands it to the PIX purse, or says that it is below the channel's
// minimum. What the player types is personal and is never logged.
#pragma once

#include <string>
#include <vector>

#include "cashout/server/withdrawal_data.hpp"
#include "engine/json/json.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class InputFieldItem;
class Text;

namespace PopUpUI {

class WithdrawalPhone final : public PopUpOf<WithdrawalPhone> {
 public:
  // A channel that a refresh has removed gives way to the first; without any, nothing opens.
  static WithdrawalPhone* Show(const WithDrawalGoodsData& goodsdata, int factoryIndex);

  void OnClose() override;
  void OnOK();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void ShowChannel();
  // Sets the form up, of which SetinputItem builds the lines.
  void SetInputItem();
  void SetinputItem();
  static void ClearChilds(Node& parent);
  void PopUPMaxEnouch();
  // Whether every line is filled in.
  bool Input_Value() const;
  void End_Value();
  void AddExtraJson(Json& extrajson) const;
  // The answers as one flat JSON object; empty for a form without lines.
  std::string ExtraJson() const;
  void Submit(std::string_view extra, std::string_view scene) const;

  Ref<Text> amountText;
  Ref<Text> m_paytag1;
  Ref<Text> m_paytag2;
  Ref<Node> lineParent;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;
  std::vector<Ref<InputFieldItem>> inputList;

  WithDrawalGoodsData m_goodsdata;
  WithDrawalPhoneData m_factor;  // The channel, as it was when the form was built.
  int curFactoryIndex = 0;
  bool IsPix = false;  // The channel has a cash minimum.
};

}  // namespace PopUpUI
}  // namespace kalvora
