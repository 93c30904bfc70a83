// Ads through the host's SDK. Each operation is one bridge call, and the SDK's listener messages
// become load results and show statuses. The callback given last for a kind of ad hears all later
// messages of that kind.
#pragma once

#include <optional>

#include "sdk/ads/i_vantor_ad_interface.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"

namespace kalvora {

class VantorSDKAdapter final : public Object, public IVantorAdInterface {
 public:
  static VantorSDKAdapter& Instance();

  // Listens to the SDK and starts it.
  void Init() override;

  void LoadVideo(std::string_view unitName, LoadCallback callback) override;
  bool IsReadyVideo() override;
  void ShowVideo(std::string_view scene, VideoCallback callback) override;

  void LoadInterstitial(LoadCallback callback, std::string_view interId) override;
  bool IsReadyIntersitial(std::string_view interId) override;
  void ShowIntersitial(InterstitialCallback callback, std::string_view scene) override;

  // The callback hears nothing: the native ad's view listens to the SDK itself.
  void LoadNative(LoadCallback callback, float width, float height) override;
  bool IsReadyNative() override;
  void ShowNative(float x, float y, float width, float height) override;
  void RemoveNative(bool clean) override;

  void LoadBanner(LoadCallback callback) override;
  bool IsReadyBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void RemoveBanner() override;

  // The SDK has no method for design events, so they end here.
  void VantorEventLog(std::string_view sort, std::string_view type, std::string_view position,
                      std::string_view extra) const;
  void ReceiveAttributionData(std::string_view json) const;

  // What an SDK can report. Init ties the receiver's events to those that ours sends.
  void initSuccess() const;
  void initFail() const;

  void onAdLoad() const;
  void onAdLoadFail() const;
  void onNativeBannerAdLoaded() const { onAdLoad(); }
  void onNativeBannerAdLoadFail() const { onAdLoadFail(); }

  void onInterstitialAdLoad() const { m_intersitialLoadCallback(true); }
  void onInterstitialAdLoadFail() const { m_intersitialLoadCallback(false); }
  void onInterstitialAdShow() const;
  void onInterstitialAdClose() const;
  void onInterstitialAdFailedToShow() const;

  void onRewardedVideoAdLoaded() const { m_videoLoadCallback(true); }
  void onRewardedVideoAdLoadFail() const { m_videoLoadCallback(false); }
  void onRewardedVideoAdPlayStart() const { m_videoShowCallback(VantorVideoStatus::SHOW); }
  void onRewardedVideoAdPlayFail() const { m_videoShowCallback(VantorVideoStatus::FAIL); }
  void onRewardedVideoAdPlayClosed(bool isReward) const;

  void onNativeAdLoaded() const;
  void onNativeAdLoadFail() const;
  void onNativeAdImpressed() const;

 private:
  void VantorAndroidInit();
  void Listen();
  const VantorCurrentcyAdSingle& Sdk();

  std::optional<VantorCurrentcyAdSingle> _currAdSigle;  // Made on first use, which is in Init.
  LoadCallback m_bannerLoadCallback;
  LoadCallback m_intersitialLoadCallback;
  LoadCallback m_videoLoadCallback;
  InterstitialCallback m_intersitialShowCallback;
  VideoCallback m_videoShowCallback;
};

}  // namespace kalvora
