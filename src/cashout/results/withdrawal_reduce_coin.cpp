/*
 * Opens the popup, reports it to analytics and fills in the number of coins, then leaves the
 * player to close it or ask for support. The close and OK buttons share OnClose, which also asks
 * for fresh goods, while support leaves the popup open.
 */
#include "cashout/results/withdrawal_reduce_coin.hpp"

#include "cashout/server/server_withdraw_mgr.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

constexpr float kSupportToastDelaySeconds = 0.5f;

void ThankForReport() { ServerToastMgr::Post(LocaleMgr::abnormalSubmitToast()); }

}  // namespace

WithdrawalReduceCoin* WithdrawalReduceCoin::Show(int reduce_coin) {
  WithdrawalReduceCoin* popup = Open(pathUi);
  // Reporting waits for this check, so a popup that could not be opened is not counted as shown.
  if (!popup) return nullptr;
  Log::Error("The review of a cash-out took back {} coins", reduce_coin);
  FinderAndReyunEvent::Ins().Volcano({"revoke_dialog_show", {{"value", reduce_coin}}});
  popup->DesText->SetText(
      FillIn(LocaleMgr::GetTranslation("withdrawal/reduceCoinDes"), reduce_coin));
  return popup;
}

void WithdrawalReduceCoin::OnClose() {
  // The coins have changed, so the goods are asked for anew, whichever of the two buttons was
  // pressed.
  ServerWithdrawMgr::Post_Goods("WithdrawalReduceCoin_OnClose");
  PopUp::OnClose();
}

void WithdrawalReduceCoin::BtnSupport() {
  Log::Info("BtnSupport");
  FinderAndReyunEvent::Ins().Volcano({"ac_feedback", {{"reason", "revoke"}}});
  // The thanks come half a second after the tap and do not depend on an answer to the report.
  Timer::After(kSupportToastDelaySeconds, {this, &ThankForReport});
}

void WithdrawalReduceCoin::Bind(Binder& binder) {
  binder.Link("DesText", DesText);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("okButton", okButton);
  binder.Link("supportButton", supportButton);
}

void WithdrawalReduceCoin::OnCreate() {
  PopUpOf::OnCreate();
  m_CloseButton->onClick.Subscribe(this, &WithdrawalReduceCoin::OnClose);
  okButton->onClick.Subscribe(this, &WithdrawalReduceCoin::OnClose);
  supportButton->onClick.Subscribe(this, &WithdrawalReduceCoin::BtnSupport);
}

}  // namespace kalvora
