/*
 * Shows the waiting popup with a type, a text and a time limit, and closes it by a Close call or
 * by the timer set in SetInit. Both ways end in OnClose.
 */
#include "rewards/server/wait_server_reback.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/text.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {

void WaitServerReback::Open(EuWaitInterfaceType type, int closeDelaySeconds) {
  PopManager::Ins().Show(PopType::WaitServerReback,
                         {type, LocaleMgr::waitCoinReward(), closeDelaySeconds});
}

WaitServerReback* WaitServerReback::Show(EuWaitInterfaceType type, std::string info,
                                         int closeDelaySeconds) {
  WaitServerReback* popup = PopUpOf::Open("PopUpWeb/Common/WaitServerReback");
  // When nothing new was opened, a popup already on screen keeps its type, text and timer.
  if (popup) popup->SetInit(type, std::move(info), closeDelaySeconds);
  return popup;
}

void WaitServerReback::Close(EuWaitInterfaceType type) {
  // A late reply for goods must not close a popup that now waits for slots.
  if (instance() && instance()->interfaceType == type) Close();
}

void WaitServerReback::Close() {
  if (instance()) instance()->OnClose();
}

void WaitServerReback::Bind(Binder& binder) { binder.Link("textInfo", textInfo); }

void WaitServerReback::SetInit(EuWaitInterfaceType type, std::string info, int closeDelaySeconds) {
  interfaceType = type;
  textInfo->SetText(std::move(info));
  Timer::After(static_cast<float>(closeDelaySeconds), {this, &WaitServerReback::OnClose});
}

}  // namespace kalvora
