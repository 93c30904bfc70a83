// Greets a player who has come through a slot push notification, and offers the promised spin.
#pragma once

#include "engine/base/callback.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;

namespace PopUpUI {

class PushResult final : public PopUpOf<PushResult> {
 public:
  // `closeCallBack` runs on every way out: also before `okCallBack`, and at once if the popup is
  // open already.
  static PushResult* Show(Action showCallBack, Action okCallBack, Action closeCallBack);

  void OnClose() override;
  void OnOK();
  void NoThanks() { OnClose(); }

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Action s_okCallBack;
  Action s_closeCallBack;
  Ref<Button> m_CloseButton;
  Ref<Button> m_OKButton;
};

}  // namespace PopUpUI
}  // namespace kalvora
