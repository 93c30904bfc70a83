// The spinner that covers the screen while a cash-out request runs. Its view is made once, and
// then only hidden and shown again. It takes all input, so it gives up on a reply that never comes.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora::PopUpUI {

class PopLoadingView final : public PopUpOf<PopLoadingView> {
 public:
  // Whether it is on screen; a hidden view does not count.
  static bool BoolPop();
  static PopLoadingView* Show();
  static void Hide();

 private:
  void OnEnable() override { StartRoutine(GiveUpWhenOverdue()); }
  // Hiding the view ends the routine, so each wait has the whole time.
  Routine GiveUpWhenOverdue();
};

}  // namespace kalvora::PopUpUI
