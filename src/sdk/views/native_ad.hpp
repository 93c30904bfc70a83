// The place on the screen where the host draws the native ad. The placeholder's image is enabled
// exactly while the ad is meant to show.
#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Image;

class NativeAd final : public Component {
 public:
  // The newest placeholder. Null, with a line in the log, if there is none.
  static NativeAd* Instance();
  // Whether there is a placeholder, and its ad is meant to show.
  static bool IsOnScreen();

  void ShowNativeAd();
  // Also has the next ad loaded.
  void HideNativeAd();
  bool NativeShowing() const;

  // The ad's rectangle in pixels from the top left of the window.
  float GetX() const { return PixelRect().min.x; }
  float GetY() const { return PixelRect().min.y; }
  float GetWidth() const { return PixelRect().size.x; }
  float GetHeight() const { return PixelRect().size.y; }

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void onSetNativeListener_onAdLoaded(const std::string& json);
  // The first placeholder that is asked measures for all.
  void FirstGetWAndH() const;
  Rect PixelRect() const;

  Ref<Image> image;
  bool horizontal = false;  // The placeholder is a wide strip, of which the ad takes the middle.
};

}  // namespace kalvora
