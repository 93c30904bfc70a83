// The pause of a combo gift after its popup has closed. It lives in the App's state, and so does
// its timer: a restart of the round must not leave it running for good.
#pragma once

#include "engine/base/object.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class GiftCoolDown final : public Object {
 public:
  // For ComboGiftMgr::ConfigInterval seconds from now.
  void Start();
  // Leaves `isInCD` as it is, until the next Start has run its time.
  void CancelTimer() { timerCloseWindow.Cancel(); }
  // Its timer was cancelled before the end.
  bool IsHeld() const { return isInCD && !timerCloseWindow.IsRunning(); }

  bool isInCD = false;

 private:
  Timer timerCloseWindow;
};

}  // namespace kalvora
