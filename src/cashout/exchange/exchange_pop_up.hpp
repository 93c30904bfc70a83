// The base of the exchange's popups that report back to whoever opened them. Each has an OK button
// and a close button, and T names its template in `kView`.
#pragma once

#include <utility>

#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora::PopUpUI {

template <class T>
class ExchangePopUp : public PopUpOf<T> {
 public:
  // A request for a second copy gets only its close action run, and null.
  static T* Show(Action _showCallBack, Action _okCallBack, Action _closeCallBack) {
    T* popup = PopUpOf<T>::Open(T::kView, [&](ExchangePopUp& opened) {
      opened.s_okCallBack = _okCallBack;
      opened.s_closeCallBack = _closeCallBack;
    });
    popup ? _showCallBack() : _closeCallBack();
    return popup;
  }

  virtual void OnOK() { s_okCallBack(); }

  void OnClose() override {
    PopUp::OnClose();
    Log::Info("OnClose");
    std::exchange(s_closeCallBack, nullptr)();
  }

 protected:
  void Bind(Binder& binder) override {
    binder.Link("btnOK", btnOK);
    binder.Link("btnClose", btnClose);
  }

  void OnCreate() override {
    PopUpOf<T>::OnCreate();
    btnOK->onClick.Subscribe(this, &ExchangePopUp::OnOK);
    btnClose->onClick.Subscribe(this, &ExchangePopUp::OnClose);
  }

  Ref<Button> btnOK;

 private:
  Ref<Button> btnClose;
  Action s_okCallBack;
  Action s_closeCallBack;
};

}  // namespace kalvora::PopUpUI
