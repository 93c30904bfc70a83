/*
 * Decides for each ad request whether the developer panel's substitutes or the SDK layer should
 * serve it. The setting is read again for each request, so nothing here remembers which side
 * served the last one. With the setting off, loads and interstitials go to VantorAdManager,
 * rewarded videos through VantorRewardAd and native ads to the NativeAd view. The object also adds
 * up fixed time steps from its creation, which gives the age that isIn15s tests.
 */
#include "sdk/ads/ad_mgr.hpp"

#include "core/dev_config.hpp"
#include "core/util/u_debug.hpp"
#include "engine/time/time.hpp"
#include "engine/time/timer.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/ads/vantor_reward_ad.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/ports.hpp"
#include "sdk/views/native_ad.hpp"

namespace kalvora {
namespace {

// The SDK knows all the game's interstitials under this one scene and position.
constexpr char kInterstitialScene[] = "Compound_Time";
constexpr float kSubstituteInterstitialSeconds = 2;
constexpr float kYoungSceneSeconds = 15;

}  // namespace

bool AdMgr::IsUseEditorAd() { return DevConfig::Ins().isUseEditorAd; }

bool AdMgr::IsReadyAd() const {
  if (!IsUseEditorAd()) return VantorAdManager::Instance().IsReadyVideo();
  U_Debug::LogMagenta(fmt::format("devIsReadyAd: {}", devIsReadyAd));
  return devIsReadyAd;
}

void AdMgr::LoadAd(std::string_view unitName) {
  if (IsUseEditorAd()) return OpenVideoLoadingSubstitute();
  if (IsReadyAd()) return U_Debug::LogYellow("已经缓存好了ad");
  VantorAdManager::Instance().LoadVideo(unitName);
}

void AdMgr::ShowRV(const std::string& adPostion, std::string_view scene, Action cbGive,
                   Action cbClose, Action cbError) {
  if (IsUseEditorAd()) {
    // Showing uses up the substitute video, so IsReadyAd answers false until SetDevLoadedAd(true)
    // is called again.
    devIsReadyAd = false;
    return OpenVideoSubstitute(std::move(cbGive), std::move(cbClose), std::move(cbError));
  }
  // The error action goes in as `not_success`, and with no popup it runs at once on a failed or
  // skipped video. `cbClose` is dropped here.
  VantorRewardAd::Ins().ShowRV(adPostion, scene, std::move(cbGive), std::move(cbError),
                               /*showPop=*/false);
}

void AdMgr::AddEventOnLoadAdSuccess(Callback<const std::string&> action) {
  auto& slot = IsUseEditorAd() ? EventOnLoadAd : VantorAdverManager::OnRewardAdLoadedAction();
  // The assignment replaces the earlier action, and a null one empties the slot.
  slot = std::move(action);
}

void AdMgr::ClearEventOnLoadAdSuccess() { AddEventOnLoadAdSuccess(nullptr); }

void AdMgr::ShowIV(InterstitialCallback callback, std::string_view scene,
                   std::string_view position) {
  if (!IsUseEditorAd()) {
    return VantorAdManager::Instance().ShowInterstitial(std::move(callback), kInterstitialScene,
                                                        kInterstitialScene);
  }
  OpenInterstitialSubstitute(
      fmt::format("展示插屏       scene——{}     position——{} ", scene, position),
      kSubstituteInterstitialSeconds);
  // The board stays paused until it hears that the ad is over.
  Timer::After(kSubstituteInterstitialSeconds,
               {this, [callback] { callback(VantorIntersitialStatus::CLOSE); }});
}

void AdMgr::ShowNativeAd() {
  if (IsUseEditorAd()) return OpenNativeAdSubstitute();
  // Without a view in place the request has no effect.
  if (NativeAd* view = NativeAd::Instance()) view->ShowNativeAd();
}

void AdMgr::HideNativeAd() {
  if (IsUseEditorAd()) return CloseNativeAdSubstitute();
  if (NativeAd* view = NativeAd::Instance()) view->HideNativeAd();
}

// An age of 14.9 gives true, exactly 15 gives false.
bool AdMgr::isIn15s() const { return timerCountdown < kYoungSceneSeconds; }

// A popup that went with the last scene could not take its ad down, which would cover the board.
void AdMgr::OnCreated() {
  SceneSingleton::OnCreated();
  if (NativeAd::IsOnScreen()) HideNativeAd();
}

void AdMgr::FixedUpdate() { timerCountdown += Time::FixedDelta(); }

}  // namespace kalvora
