/*
 * Keeps the submitted cash-out's result, shows its message, and on closing runs the follow-up
 * steps in a fixed order: history hint, rebate, rating. OK passes through the same close and then
 * raises the refresh events of the catalogue and the gift cards.
 */
#include "cashout/results/withdrawal_success.hpp"

#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/gift_cards/amazon_withdrawal_panel.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/data_user.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"

namespace kalvora::PopUpUI {
namespace {

// A player who has never seen the history is shown where to follow the cash-out.
void GreetFirstCashOut() {
  WithdrawalMain* catalogue = WithdrawalMain::instance();
  // With no catalogue open the mark stays unset, so the greeting can still come after a later
  // cash-out.
  if (DataUser::ClickedWithdrawHistory() || !catalogue) return;
  Log::Info("首次关闭提现成功弹窗");
  VantorCurrentcyAdSingle().firstWithDrawSucc();
  DataUser::SetClickedWithdrawHistory(true);
  catalogue->ShowHistoryTutorial();
}

}  // namespace

WithdrawalSuccess* WithdrawalSuccess::Show() { return Open(path); }

void WithdrawalSuccess::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
  GreetFirstCashOut();
  OfferRebate();
  PopUPStar();
}

void WithdrawalSuccess::OnOK() {
  Log::Info("onclick");
  OnClose();
  WithdrawalMain::m_OnBuyRefresh()();
  AmazonWithdrawalPanel::m_OnBuyRefresh()();
}

void WithdrawalSuccess::Bind(Binder& binder) {
  binder.Link("DesText", DesText);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
}

void WithdrawalSuccess::OnCreate() {
  PopUpOf::OnCreate();
  m_CliamButton->onClick.Subscribe(this, &WithdrawalSuccess::OnOK);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalSuccess::OnClose);

  // A copy, so the rebate decided on closing belongs to this cash-out even if a newer reply has
  // replaced the manager's record.
  m_jsonData = Ref(ServerWithdrawMgr::Ins())->dataSubmitResult;
  ServerWithdrawMgr::Post_Goods(InterfaceSceneConst::interfaceSceneQueryGoodsWithdrawalSuccess);
  // A goods reply that finds this set opens the catalogue, unless accessGoodType says that the
  // gift cards asked.
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = true;
  DesText->SetText(m_jsonData.status_msg);
}

void WithdrawalSuccess::OfferRebate() const {
  if (m_jsonData.return_coin > 0) return RewardItem_WithdrawRebates().ShowVideoPop();
  // No coins to return, so no video is offered and the goods id kept for the rebate is dropped.
  ServerWithdrawMgr::withDrawRebatesGoodId() = 0;
}

}  // namespace kalvora::PopUpUI
