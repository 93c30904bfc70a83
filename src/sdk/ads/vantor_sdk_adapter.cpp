/*
 * Passes ad requests on to the SDK object and turns the SDK's messages back into callback calls. A
 * load or show first stores its callback in a member, and the listener method for that kind of ad
 * calls the member when a message arrives. Init makes the SDK object, subscribes the listeners and
 * only then starts the SDK. Native ads differ from the other kinds, because their load results are
 * only logged here.
 */
#include "sdk/ads/vantor_sdk_adapter.hpp"

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// The SDK's names for its ad units.
constexpr char kVideoUnit[] = "RV";
constexpr char kInterstitialUnit[] = "IV";
constexpr char kNativeUnit[] = "NA";
constexpr char kBannerUnit[] = "BN";

}  // namespace

VantorSDKAdapter& VantorSDKAdapter::Instance() { return AppState<VantorSDKAdapter>(); }

void VantorSDKAdapter::Init() { VantorAndroidInit(); }

void VantorSDKAdapter::VantorAndroidInit() {
  Log::Error("android init");
  _currAdSigle.emplace();
  // Subscribing comes before the start, so that a message sent during the start already finds its
  // listener.
  Listen();
  Sdk().init("", "0", "");
  Log::Error("android end");
}

void VantorSDKAdapter::Listen() {
  using From = VantorAdverManager;
  using To = VantorSDKAdapter;
  // Holds the messages whose listeners need no argument. Each row pairs the function that returns
  // an event with the method to call, so another such message needs only a new row. Messages whose
  // text matters are subscribed one by one below.
  static constexpr std::pair<From::Message, void (To::*)() const> kListeners[] = {
      {From::onSetBannerListener_onAdLoaded, &To::onAdLoad},
      {From::onSetBannerListener_onAdFailedToLoad, &To::onAdLoadFail},
      {From::onSetInterstitialListener_onAdLoaded, &To::onInterstitialAdLoad},
      {From::onSetInterstitialListener_onAdFailedToLoad, &To::onInterstitialAdLoadFail},
      {From::onSetInterstitialListener_onAdOpened, &To::onInterstitialAdShow},
      {From::onSetInterstitialListener_onAdClosed, &To::onInterstitialAdClose},
      {From::onSetInterstitialListener_onShowFailed, &To::onInterstitialAdFailedToShow},
      {From::onSetRewardListener_onRewardedVideoAdLoaded, &To::onRewardedVideoAdLoaded},
      {From::onSetRewardListener_onRewardedVideoAdFailedToLoad, &To::onRewardedVideoAdLoadFail},
      {From::onSetRewardListener_onRewardedVideoStarted, &To::onRewardedVideoAdPlayStart},
      {From::onSetNativeListener_onAdLoaded, &To::onNativeAdLoaded},
      {From::onSetNativeListener_onAdFailedToLoad, &To::onNativeAdLoadFail}};
  for (const auto& [event, listener] : kListeners) event().Subscribe(this, listener);

  // The text "1" means that the reward was earned. Any other text, even an empty one, counts as
  // not earned and ends in CANCEL.
  From::onSetRewardListener_onRewardedVideoAdClosed().Subscribe(
      this, [this](const std::string& earned) { onRewardedVideoAdPlayClosed(earned == "1"); });
  From::onReceiveExtraData().Subscribe(this, &VantorUtils::SetExtraData);
}

// A readiness test made before Init gets a fresh object here instead of reading an empty optional.
// Init later puts a new one in its place.
const VantorCurrentcyAdSingle& VantorSDKAdapter::Sdk() {
  return _currAdSigle ? *_currAdSigle : _currAdSigle.emplace();
}

// Rewarded videos.

void VantorSDKAdapter::LoadVideo(std::string_view unitName, LoadCallback callback) {
  // Stored before the call goes out, so an answer that arrives during the call reaches the new
  // callback, not the previous one.
  m_videoLoadCallback = std::move(callback);
  Sdk().loadReward(unitName);
}

bool VantorSDKAdapter::IsReadyVideo() { return Sdk().isReady(kVideoUnit); }

void VantorSDKAdapter::ShowVideo(std::string_view scene, VideoCallback callback) {
  m_videoShowCallback = std::move(callback);
  Sdk().showReward(scene);
}

void VantorSDKAdapter::onRewardedVideoAdPlayClosed(bool isReward) const {
  // CLOSE goes first: VantorAdManager uses it to bring the sound back and load the next video, and
  // the outcome then follows as the last status.
  m_videoShowCallback(VantorVideoStatus::CLOSE);
  m_videoShowCallback(isReward ? VantorVideoStatus::SUCCESS : VantorVideoStatus::CANCEL);
}

// Interstitials.

void VantorSDKAdapter::LoadInterstitial(LoadCallback callback, std::string_view) {
  // The id asked for is ignored and the one interstitial unit is loaded. The readiness test and
  // the show do pass on the name they are given.
  m_intersitialLoadCallback = std::move(callback);
  Sdk().loadInterstitial(kInterstitialUnit);
}

bool VantorSDKAdapter::IsReadyIntersitial(std::string_view interId) {
  return Sdk().isReadyInterstitial(interId);
}

void VantorSDKAdapter::ShowIntersitial(InterstitialCallback callback, std::string_view scene) {
  m_intersitialShowCallback = std::move(callback);
  Sdk().showInterstitial(scene);
}

void VantorSDKAdapter::onInterstitialAdShow() const {
  m_intersitialShowCallback(VantorIntersitialStatus::SHOW);
}

void VantorSDKAdapter::onInterstitialAdClose() const {
  m_intersitialShowCallback(VantorIntersitialStatus::CLOSE);
}

void VantorSDKAdapter::onInterstitialAdFailedToShow() const {
  // VantorAdManager treats this like CLOSE: it restores the sound, tells its caller and loads
  // again.
  m_intersitialShowCallback(VantorIntersitialStatus::FAIL);
}

// Native ads.

void VantorSDKAdapter::LoadNative(LoadCallback, float, float) { Sdk().loadNative(kNativeUnit); }

bool VantorSDKAdapter::IsReadyNative() { return Sdk().isReadyNative(kNativeUnit); }

void VantorSDKAdapter::ShowNative(float x, float y, float width, float height) {
  LogTool::DebugLog(fmt::format("x:{} y:{} w:{} h:{}", x, y, width, height));
  // The rectangle goes on unchanged, in pixels from the screen's top left.
  Sdk().showNative(kNativeUnit, x, y, width, height);
}

// The ad is hidden in the same way whatever the flag says. What `clean` changes is decided in
// VantorAdManager::HideNative, which loads the next ad when it is false.
void VantorSDKAdapter::RemoveNative(bool) { Sdk().hideNative(); }

void VantorSDKAdapter::onNativeAdLoaded() const { LogTool::DebugLog("Vantor native  load succ!"); }

void VantorSDKAdapter::onNativeAdLoadFail() const {
  LogTool::DebugLog("Vantor native  load failed!");
}

void VantorSDKAdapter::onNativeAdImpressed() const {
  VantorAnalyticsManager::AttributionLogEventToken("");
}

// Banners.

void VantorSDKAdapter::LoadBanner(LoadCallback callback) {
  // The results arrive in onAdLoad and onAdLoadFail, which the native banner's listener methods
  // also call.
  m_bannerLoadCallback = std::move(callback);
  Sdk().loadBanner(0, kBannerUnit, "0");
}

bool VantorSDKAdapter::IsReadyBanner() { return Sdk().isReadyBanner(kBannerUnit); }
void VantorSDKAdapter::ShowBanner() { Sdk().showBanner(kBannerUnit); }
void VantorSDKAdapter::HideBanner() { Sdk().hideBanner(); }
// Removal asks the SDK for no more than hiding does.
void VantorSDKAdapter::RemoveBanner() { HideBanner(); }

void VantorSDKAdapter::onAdLoad() const {
  LogTool::DebugLog("The banner has loaded");
  m_bannerLoadCallback(true);
}

void VantorSDKAdapter::onAdLoadFail() const {
  LogTool::DebugLog("The banner has failed to load");
  m_bannerLoadCallback(false);
}

// The SDK itself, and analytics.

void VantorSDKAdapter::initSuccess() const { LogTool::DebugLog("The SDK has started"); }
void VantorSDKAdapter::initFail() const { LogTool::DebugLog("The SDK has failed to start"); }

void VantorSDKAdapter::VantorEventLog(std::string_view, std::string_view, std::string_view,
                                      std::string_view) const {
  // The arguments have no names because nothing is sent in either case. The test only logs that
  // the SDK object has not been made yet.
  if (!_currAdSigle) Log::Error("Error:_currAdSigle==null 无法上报打点");
}

void VantorSDKAdapter::ReceiveAttributionData(std::string_view json) const {
  // Sdk() would make the object, but a const method cannot call it. The data is therefore dropped
  // with an error if it comes before the object exists.
  if (!_currAdSigle) return Log::Error("Error:_currAdSigle==null 无法ReceiveAttributionData");
  _currAdSigle->ReceiveAttributionData(json);
}

}  // namespace kalvora
