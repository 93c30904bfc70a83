// Stands in for a rewarded video. It gives the reward when its bar is full, unless it is closed
// before. Whoever opens it fills in the actions.
#pragma once

#include "app/dev/video_substitute.hpp"

namespace kalvora {

class Button;

class DevPanel_AdShow final : public VideoSubstitute<DevPanel_AdShow> {
 public:
  static constexpr char pathUI[] = "ADPanel/devPanel_AdShow";

  static DevPanel_AdShow* Show();

  void ShowAd();
  void BtnClose();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Slider> sliderShowAd;
  Ref<Button> bntClose;
};

}  // namespace kalvora
