// Offers a rewarded video that adds to the slot progress. The game ships without a way to it.
#pragma once

#include <string>

#include "engine/base/callback.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;

namespace PopUpUI {

class SlotAdPopUp final : public PopUpOf<SlotAdPopUp> {
 public:
  // `closeCallBack` runs on every way out, also before `successAdCallback`.
  static SlotAdPopUp* Show(Action successAdCallback, Action closeCallBack);

  // Says how much progress a video adds.
  static std::string BonusText();

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void AdbuttonOnClick();
  void OnVideoWatched();

  Action s_successAdCallback;
  Action s_closeCallBack;
  Ref<Button> Adbutton;
  Ref<Button> btnClose;
  Ref<Text> SlotAdText;
};

}  // namespace PopUpUI
}  // namespace kalvora
