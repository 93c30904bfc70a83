/*
 * Two hooks that a refusing popup calls as it opens and as it closes. The verdict is stored even
 * in a scene without a timed box.
 */
#include "rewards/verification/blocking_pop_up.hpp"

#include "rewards/offers/video_pop_up.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"

namespace kalvora::BlockingPopUp {

void Opened(EuBoxTimeType type) {
  PopUpUI::VideoPopUP::SetClose();
  AfsMgr::boxTimeType() = type;
  if (auto* box = CompoundTimerBoxMgr::Ins()) box->StopBoxProgress();
}

void Closing(EuBoxTimeType type) {
  AfsMgr::boxTimeType() = type;
  auto* box = CompoundTimerBoxMgr::Ins();
  if (!box) return;
  // Emptied once more before the restart, so the chest fills from the beginning.
  box->StopBoxProgress();
  box->RefreshGamedataMgrTimer();
  box->StartTimer_CompoundSlider();
}

}  // namespace kalvora::BlockingPopUp
