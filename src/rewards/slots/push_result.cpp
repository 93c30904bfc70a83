/*
 * Offers a spin with an OK and a close button, and reports back through callbacks. Show runs
 * showCallBack at once and stores the other two for the buttons.
 */
#include "rewards/slots/push_result.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "rewards/slots/slots_data.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora::PopUpUI {

PushResult* PushResult::Show(Action showCallBack, Action okCallBack, Action closeCallBack) {
  const Ref<PushResult> popup = Open("PopUpWeb/PushResult", [&](PushResult& made) {
    Log::Info("PushResult Open ");
    made.s_okCallBack = okCallBack;
    made.s_closeCallBack = closeCallBack;
  });
  popup ? showCallBack() : closeCallBack();
  return popup;
}

void PushResult::OnClose() {
  PopUp::OnClose();
  Log::Info("OnClose");
  s_closeCallBack();
}

void PushResult::OnOK() {
  Log::Info("OnOK");
  // Accepting runs closeCallBack first, then opens the slot reward popup, then runs okCallBack.
  // Code in closeCallBack thus cannot assume that the player has declined.
  OnClose();
  PopManager::Ins().ShowSlotReward(PushSlotType::pushslots);
  s_okCallBack();
}

void PushResult::Bind(Binder& binder) {
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_OKButton", m_OKButton);
}

void PushResult::OnCreate() {
  PopUpOf::OnCreate();
  m_CloseButton->onClick.Subscribe(this, &PushResult::NoThanks);
  m_OKButton->onClick.Subscribe(this, &PushResult::OnOK);
}

}  // namespace kalvora::PopUpUI
