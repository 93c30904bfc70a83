// What the ad manager asks of an ad provider.
#pragma once

#include <string_view>

#include "sdk/ads/ad_status.hpp"

namespace kalvora {

// Lets VantorAdManager load, test and show ads without knowing the SDK behind them. A load reports
// a bool and a show reports statuses, both through the callback passed in. That callback comes
// last in the video calls but first in those of the other kinds. The destructor is protected and
// not virtual, so a provider cannot be deleted through this type and stays with whoever holds the
// concrete object.
class IVantorAdInterface {
 public:
  // Hears whether an ad was loaded.
  using LoadCallback = Callback<bool>;

  virtual void Init() = 0;

  virtual void LoadVideo(std::string_view unitName, LoadCallback callback) = 0;
  virtual bool IsReadyVideo() = 0;
  virtual void ShowVideo(std::string_view scene, VideoCallback callback) = 0;

  virtual void LoadInterstitial(LoadCallback callback, std::string_view interId) = 0;
  virtual bool IsReadyIntersitial(std::string_view interId) = 0;
  virtual void ShowIntersitial(InterstitialCallback callback, std::string_view scene) = 0;

  virtual void LoadNative(LoadCallback callback, float width, float height) = 0;
  virtual bool IsReadyNative() = 0;
  virtual void ShowNative(float x, float y, float width, float height) = 0;
  virtual void RemoveNative(bool clean) = 0;

  virtual void LoadBanner(LoadCallback callback) = 0;
  virtual bool IsReadyBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void RemoveBanner() = 0;

 protected:
  ~IVantorAdInterface() = default;
};

}  // namespace kalvora
