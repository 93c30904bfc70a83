// Explains the slots. The game ships without a way to it.
#pragma once

#include "engine/base/callback.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;

namespace PopUpUI {

class SlotGuidePopUp final : public PopUpOf<SlotGuidePopUp> {
 public:
  // Null while the cash economy is hidden.
  static SlotGuidePopUp* Show();

  // A slot ad has completed a stretch: the next guide says so, once.
  static bool& showSlotAd();

  Action s_callback;  // Run when the button has closed it.

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void SlotButtonOnClick();

  Ref<Button> m_SlotButton;
  Ref<Node> m_SlotAdText;
};

}  // namespace PopUpUI
}  // namespace kalvora
