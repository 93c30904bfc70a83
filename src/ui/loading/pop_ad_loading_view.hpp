// The overlay that covers the screen while an ad loads. It is no popup: the popup manager keeps no
// books on it, and the board does not pause for it.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora::PopUpUI {

class PopADLoadingView final : public Component {
 public:
  static void Show();
  static void Hide();

 private:
  void OnCreate() override;
};

}  // namespace kalvora::PopUpUI
