/*
 * Runs the abnormal-activity popup from its opening to its closing. Show keeps the cause, which is
 * reported when the popup appears and again when the player asks for support. Creation and closing
 * pass through BlockingPopUp with window01, which holds the timed box in between.
 */
#include "rewards/verification/human_machine_failed.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/button.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/verification/blocking_pop_up.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

constexpr float kSupportToastDelaySeconds = 0.5f;

// A cause that has no reason is not reported.
void ReportCause(const std::string& eventName, int type) {
  // Indexed by the cause constants of the class, so the order must match them: kServerWarning is 2
  // and gives the third reason.
  constexpr std::array kReasons{"human", "shumei", "server_1031"};
  if (type >= 0 && type < std::ssize(kReasons)) AfsMgr::FinderAbnormal(eventName, kReasons[type]);
}

}  // namespace

HumanMachineFailed* HumanMachineFailed::Show(int type) {
  HumanMachineFailed* popup = Open("AfsPanel/HumanMachineFailed");
  if (!popup) return nullptr;
  popup->showType = type;
  ReportCause("abnormal_dialog_show", type);
  return popup;
}

void HumanMachineFailed::SetClose() {
  if (HumanMachineFailed* popup = instance()) popup->OnClose();
}

// The close button and SetClose both end here, so the timed box is restarted either way.
void HumanMachineFailed::OnClose() {
  BlockingPopUp::Closing(EuBoxTimeType::window01);
  PopUp::OnClose();
}

// Only reports the cause and, half a second later, posts a toast; the popup stays open.
void HumanMachineFailed::BtnSupport() {
  ReportCause("ac_feedback", showType);
  Timer::After(kSupportToastDelaySeconds,
               {this, [] { ServerToastMgr::Post(LocaleMgr::abnormalSubmitToast()); }});
}

void HumanMachineFailed::Bind(Binder& binder) { binder.Link("m_CloseButton", m_CloseButton); }

void HumanMachineFailed::OnCreate() {
  PopUpOf::OnCreate();
  m_CloseButton->onClick.Subscribe(this, &HumanMachineFailed::OnClose);
  BlockingPopUp::Opened(EuBoxTimeType::window01);
}

}  // namespace kalvora
