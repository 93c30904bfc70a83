/*
 * Shows a goods item's name and holds the action to run if the player accepts. Both buttons end in
 * OnClose, but OK alone goes on to that action. The callback in Show writes to m_MoneyText, so
 * Bind has to come before it.
 */
#include "cashout/results/withdraw_tip_pop_up_view.hpp"

#include "cashout/server/server_withdraw_mgr.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::PopUpUI {

WithdrawTipPopUpView* WithdrawTipPopUpView::Show(const WithDrawalGoodsData& goods,
                                                 Action okCallBack) {
  return Open(path, [&](WithdrawTipPopUpView& popup) {
    popup.m_MoneyText->SetText(goods.name);
    popup.s_okCallBack = std::move(okCallBack);
  });
}

void WithdrawTipPopUpView::SetClose() {
  if (instance()) instance()->OnClose();
}

void WithdrawTipPopUpView::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
  // Withdraws the wish for a tip; a later goods reply that holds a candidate sets it again.
  ServerWithdrawMgr::isShowWithDrawTip() = false;
}

void WithdrawTipPopUpView::OnOK() {
  Log::Info("onclick");
  OnClose();
  // Runs after the close, so the flag is already cleared when the action opens the catalogue.
  s_okCallBack();
}

void WithdrawTipPopUpView::Bind(Binder& binder) {
  binder.Link("m_MoneyText", m_MoneyText);
  binder.Link("m_OkButton", m_OkButton);
  binder.Link("m_CloseButton", m_CloseButton);
}

void WithdrawTipPopUpView::OnCreate() {
  PopUpOf::OnCreate();
  m_OkButton->onClick.Subscribe(this, &WithdrawTipPopUpView::OnOK);
  m_CloseButton->onClick.Subscribe(this, &WithdrawTipPopUpView::OnClose);
}

}  // namespace kalvora::PopUpUI
