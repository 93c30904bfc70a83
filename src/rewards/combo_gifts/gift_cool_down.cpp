/*
 * Sets the flag at once and lets a timer clear it. An earlier timer is stopped first, so a second
 * start counts the full time again.
 */
#include "rewards/combo_gifts/gift_cool_down.hpp"

#include "engine/base/log.hpp"
#include "rewards/combo_gifts/combo_gift_mgr.hpp"

namespace kalvora {

void GiftCoolDown::Start() {
  Log::Info("client combo   开始计时     进入cd");
  isInCD = true;
  CancelTimer();
  timerCloseWindow = Timer::After(static_cast<float>(ComboGiftMgr::ConfigInterval()),
                                  {this, [this] { isInCD = false; }});
}

}  // namespace kalvora
