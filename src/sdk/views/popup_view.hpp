// The SDK layer's message box, with OK alone or with OK and Cancel. It stands apart from the
// game's popups: it neither queues behind them nor pauses the board.
#pragma once

#include <string>

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Button;
class Text;

class PopupView final : public Component {
 public:
  // The open box, or null.
  static PopupView* instance();
  // Reuses the open box. `callback` is the action of OK.
  static PopupView& Show(Action callback, bool withCloseButton, const std::string& description,
                         bool singleButton);

  void OnOK();
  void OnClose();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  // The OK buttons close the box first, so that their action may open another.
  void Confirm();

  Ref<Button> closeButton;
  Ref<Button> yesBtn01;
  Ref<Button> yesBtn02;
  Ref<Button> cancelBtn02;
  Ref<Text> descriptionText;
  Action s_callback;
};

}  // namespace kalvora
