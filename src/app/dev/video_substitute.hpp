// The base of the two popups that stand in for a rewarded video while the developer setting
// `isUseEditorAd` is on: one for its loading and one for its showing. Each is a bar that fills in a
// second. T names its template in `pathUI`.
#pragma once

#include <utility>

#include "engine/animation/tween.hpp"
#include "engine/ui/slider.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

template <class T>
class VideoSubstitute : public PopUpOf<T> {
 public:
  // Each runs at most once.
  Action OnAdGive;
  Action OnAdClose;
  Action OnAdError;

  // The end of a watched video, which also closes the popup.
  void Give() {
    RunOnce(OnAdGive);
    CloseAd();
    this->OnClose();
  }

  // These only tell the listener.
  void CloseAd() { RunOnce(OnAdClose); }
  void LoadError() { RunOnce(OnAdError); }

 protected:
  static constexpr float kBarSeconds = 1;

  // No video is ready from here on. Closing the popup stops the bar.
  void RunBar(Slider& bar, Action whenFull) {
    this->OnShow();
    AdMgr::Ins()->SetDevLoadedAd(false);
    this->node().MoveToFront();
    Tween::Value(&bar, 0.0f, std::bind_front(&Slider::SetValue, &bar), 1, kBarSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(whenFull));
  }

 private:
  static void RunOnce(Action& action) { std::exchange(action, nullptr)(); }
};

}  // namespace kalvora
