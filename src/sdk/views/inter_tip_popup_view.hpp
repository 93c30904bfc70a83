// The short notice that an interstitial is about to begin.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class InterTipPopupView final : public Component {
 public:
  // The notice hides itself after a moment, and runs the callback as it goes. One that is
  // already up stays, with the new callback.
  static void Show(Action closeCallback);
  static void Hide();

 private:
  void Start() override;
  Routine HideAfterAMoment();

  Action s_closeCallback;
};

}  // namespace kalvora
