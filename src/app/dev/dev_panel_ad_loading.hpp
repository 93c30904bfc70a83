// Stands in for the loading of a rewarded video, which the developer can also make fail.
#pragma once

#include "app/dev/video_substitute.hpp"

namespace kalvora {

class Button;

class DevPanel_AdLoading final : public VideoSubstitute<DevPanel_AdLoading> {
 public:
  static constexpr char pathUI[] = "ADPanel/devPanel_AdLoading";

  static DevPanel_AdLoading* Show();

  void LoadAd();
  void BtnLoadFail();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnLoaded();

  Ref<Slider> sliderLoadAd;
  Ref<Button> btnLoadFail;
};

}  // namespace kalvora
