// The spinner that covers the screen while a cash-out request runs. Its view is made once, and
// then only hidden and shown again.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora::PopUpUI {

class PopLoadingView final : public PopUpOf<PopLoadingView> {
 public:
  // Whether it is on screen; a hidden view does not count.
  static bool BoolPop();
  static PopLoadingView* Show();
  static void Hide();
};

}  // namespace kalvora::PopUpUI
