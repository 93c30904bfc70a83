#include "cashout/gift_cards/withdrawalamazon_phone.hpp"

#include "cashout/forms/submit_cash_out.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::PopUpUI {

WithdrawalamazonPhone* WithdrawalamazonPhone::Show(const WithDrawalGoodsData& goodsdata) {
  return Open(pathUI, [&](WithdrawalamazonPhone& popup) { popup.m_goodsdata = goodsdata; });
}

void WithdrawalamazonPhone::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
}

void WithdrawalamazonPhone::OnOK() {
  Log::Info("onclick");
  const std::string account = m_Input->text();
  OnClose();
  SubmitCashOut({.goodsId = m_goodsdata.id,
                 .drawAccount = account,
                 .factory = "gift_card",
                 .scene = InterfaceSceneConst::interfaceSceneWithDrawGiftCard});
}

void WithdrawalamazonPhone::Bind(Binder& binder) {
  binder.Link("amountText", amountText);
  binder.Link("m_Input", m_Input);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
}

void WithdrawalamazonPhone::OnCreate() {
  PopUpOf::OnCreate();
  m_CliamButton->onClick.Subscribe(this, &WithdrawalamazonPhone::OnOK);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalamazonPhone::OnClose);
  m_Input->onValueChanged.Subscribe(this, &WithdrawalamazonPhone::End_Value);
  amountText->SetText(m_goodsdata.name);
  End_Value();
}

bool WithdrawalamazonPhone::Input_Value() const { return !m_Input->text().empty(); }

void WithdrawalamazonPhone::End_Value() {
  Log::Info("End_Value");
  m_CliamButton->interactable = Input_Value();
}

}  // namespace kalvora::PopUpUI
