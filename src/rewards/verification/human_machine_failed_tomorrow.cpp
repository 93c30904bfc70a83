/*
 * Runs the popup that ends rewards for the day. A failed verification is reported as soon as it
 * shows, while the daily limit only leaves a mark for later. Opening and closing go through
 * BlockingPopUp with window02.
 */
#include "rewards/verification/human_machine_failed_tomorrow.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/verification/blocking_pop_up.hpp"

namespace kalvora {

HumanMachineFailed_Tomorrow* HumanMachineFailed_Tomorrow::Show(int type) {
  HumanMachineFailed_Tomorrow* popup = Open("AfsPanel/HumanMachineFailed_Tomorrow");
  if (!popup) return nullptr;
  if (type == kVerificationFailed) AfsMgr::FinderAbnormal("limit_dialog_show", "human");
  // The limit is reported with its length, which only the next user info tells.
  if (type == kDailyLimit) BlockAdMgr::isWait1030FinderLog() = true;
  return popup;
}

// Stores the verdict again, then empties and restarts the timed box, before the base class closes
// the popup.
void HumanMachineFailed_Tomorrow::OnClose() {
  BlockingPopUp::Closing(EuBoxTimeType::window02);
  PopUp::OnClose();
}

void HumanMachineFailed_Tomorrow::Bind(Binder& binder) {
  binder.Link("m_CloseButton", m_CloseButton);
}

// The button is used without a check, so Bind must have linked it by now.
void HumanMachineFailed_Tomorrow::OnCreate() {
  PopUpOf::OnCreate();
  m_CloseButton->onClick.Subscribe(this, &HumanMachineFailed_Tomorrow::OnClose);
  BlockingPopUp::Opened(EuBoxTimeType::window02);
}

}  // namespace kalvora
