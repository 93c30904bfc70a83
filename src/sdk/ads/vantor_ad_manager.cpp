/*
 * Runs the cycle of each kind of ad: load, show while the game is silent, bring the sound back and
 * load the next. Requests go out through VantorAds(), and the answers return later to lambdas that
 * do the sound, analytics and reloading around the caller's callback. Init has to run before
 * answers can arrive, because the adapter starts to listen there. Flags that belong to the whole
 * app live in Statics, while retry budgets and status bits belong to the one instance.
 */
#include "sdk/ads/vantor_ad_manager.hpp"

#include <utility>

#include "engine/app/application.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/ads/vantor_sdk_adapter.hpp"
#include "sdk/analytics/vantor_ad_event.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/ports.hpp"
#include "sdk/startup/launch_history.hpp"
#include "sdk/vantor_utils.hpp"
#include "sdk/views/inter_tip_popup_view.hpp"
#include "sdk/views/native_ad.hpp"

namespace kalvora {
namespace {

constexpr float kFirstNativeDelaySeconds = 2;
// The unit name of a video load that the game did not ask for.
constexpr char kAutoLoad[] = "auto_load";

// The static accessors below return references into this state, so what a caller writes through
// them lands here at once.
struct Statics {
  Ref<VantorAdManager> s_instance;
  bool videoShow = false;
  bool intersShow = false;
  bool bannerShow = false;
  bool nativeShow = false;
  bool claimOneTimeOfferFlg = false;
};

// A load refused here ends without a callback and leaves the retry budget as it was.
bool CanLoad(std::string_view kind) {
  if (Application::IsNetworkReachable()) return true;
  LogTool::DebugLog(
      fmt::format("Vantor: Don't load {} for NetworkReachability.NotReachable", kind));
  return false;
}

void NoteLoadResult(std::string_view kind, bool loaded, int& retryBudget) {
  LogTool::DebugLog(fmt::format("Vantor: {} {}", kind, loaded ? "loaded" : "failed to load"));
  // Only a success refills the budget. A failure takes nothing from it, since SpendRetry does the
  // counting.
  if (loaded) retryBudget = VantorAdManager::RETRY_TIMES_COUNT;
}

// Starting from a budget of 2, calls in a row return true, true and false and leave 1, 0 and 2.
// The refused call thus opens a new round for the one after it.
bool SpendRetry(std::string_view kind, int& retryBudget) {
  LogTool::DebugLog(fmt::format("Vantor: {} retries left: {}", kind, retryBudget));
  const bool mayRetry = retryBudget > 0;
  retryBudget = mayRetry ? retryBudget - 1 : VantorAdManager::RETRY_TIMES_COUNT;
  return mayRetry;
}

}  // namespace

VantorAdManager& VantorAdManager::Instance() {
  Ref<VantorAdManager>& instance = AppState<Statics>().s_instance;
  if (instance) return *instance;
  // A manager already in the scene is taken over before a new one is made. Only a node made here
  // is told to outlive scene loads.
  instance = Scene::FindFirst<VantorAdManager>();
  if (instance) {
    Log::Error(
        "A [VantorAdManager] object already exists in this scene - you should never have more than "
        "one per scene!");
  } else {
    instance = &Node::Create("VantorAdManager").Add<VantorAdManager>();
    instance->node().KeepAcrossScenes();
  }
  return *instance;
}

bool& VantorAdManager::videoShow() { return AppState<Statics>().videoShow; }
bool& VantorAdManager::intersShow() { return AppState<Statics>().intersShow; }
bool& VantorAdManager::bannerShow() { return AppState<Statics>().bannerShow; }
bool& VantorAdManager::nativeShow() { return AppState<Statics>().nativeShow; }
bool& VantorAdManager::claimOneTimeOfferFlg() { return AppState<Statics>().claimOneTimeOfferFlg; }

IVantorAdInterface& VantorAdManager::VantorAds() { return VantorSDKAdapter::Instance(); }

void VantorAdManager::Init() {
  LogTool::DebugLog("!!!!init");
  // The exchange sets the flag and yields its old value, so a second call leaves before it can
  // count another launch.
  if (std::exchange(m_initialized, true)) return;
  RecordLaunch();
  VantorAds().Init();
  StartRoutine(LoadFirstNative());
}

void VantorAdManager::Update() {
  if (!Input::KeyDown(Key::Escape)) return;
  LogTool::DebugLog("EscapeCountDown");
  if (!std::exchange(EscapeCountDown, true)) OpenExitPopup();
}

void VantorAdManager::StopGame() { AudioListener::SetPaused(true); }

void VantorAdManager::ContinueGame() { AudioListener::SetPaused(!IsSoundSwitchedOn()); }

bool VantorAdManager::IncreateVideoAndIntersitialShowCount(bool video) {
  constexpr auto kVideos = VantorADEvent::kVideoCountKey;
  constexpr auto kInterstitials = VantorADEvent::kInterstitialCountKey;
  const std::int64_t thisKind = VantorUtils::IncreaseStoreInt(video ? kVideos : kInterstitials);
  const std::int64_t otherKind = VantorUtils::GetStoreIntByKey(video ? kInterstitials : kVideos);
  // The two counts are added: 4 videos and 1 interstitial meet a limit of 5. Because the test is
  // >=, later shows keep meeting the same limit.
  return thisKind + otherKind >=
         VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::Advrecovery);
}

// Rewarded videos.

void VantorAdManager::LoadVideo(std::string_view unitName) {
  LogTool::DebugLog("Loadvideo");
  if (!CanLoad("video")) return;
  const auto onResult = [this](bool loaded) { NoteLoadResult("video", loaded, m_videoRetryTimes); };
  VantorAds().LoadVideo(unitName, {this, onResult});
}

void VantorAdManager::ReloadVideo() {
  if (SpendRetry("video", m_videoRetryTimes)) LoadVideo(kAutoLoad);
}

bool VantorAdManager::IsReadyVideo() const { return VantorAds().IsReadyVideo(); }

void VantorAdManager::ShowVideo(VideoCallback callback, const VantorVideoPlace& videoPlace,
                                std::string_view scene) {
  SetVideoShow(false);
  VantorAnalyticsManager::DesignEvent("Ad", "Click", videoPlace.ClickPlace);
  // Arms all seven statuses for this show. It must happen before the provider gets the callback,
  // or statuses used up by the last video would be dropped as repeats.
  callbackFlg.set();

  if (IsReadyVideo()) {
    // The statuses come after this method has returned, so the lambda holds copies of the callback
    // and the place, not the reference `videoPlace`.
    const auto onStatus = [this, callback,
                           place = videoPlace.ClickPlace](VantorVideoStatus status) {
      if (!TakeVideoStatus(status)) return;
      // The manager's own work goes first, so the sound is back before the caller hears that the
      // video has closed or earned its reward.
      OnVideoStatus(status, place);
      callback(status);
    };
    return VantorAds().ShowVideo(scene, {this, onStatus});
  }

  const bool online = Application::IsNetworkReachable();
  if (online) LogTool::DebugLog("Vantor: Don't show Video for hasAdReady is NO");
  // The caller hears why there is no video before a new load is tried. When offline, that load is
  // turned down again by CanLoad.
  callback(online ? VantorVideoStatus::NOREADY : VantorVideoStatus::NONET);
  LoadVideo(kAutoLoad);
}

// Ad networks repeat themselves, and a reward must not be given twice.
bool VantorAdManager::TakeVideoStatus(VantorVideoStatus status) {
  using enum VantorVideoStatus;
  // Returns the bitset's proxy, not a plain bool, so assigning to slot(...) writes the bit itself.
  const auto slot = [this](VantorVideoStatus of) { return callbackFlg[static_cast<int>(of)]; };
  if (!slot(status)) {
    LogTool::Error(fmt::format("VantorVideo:禁止多次回调！{}", NameOf(status)));
    return false;
  }
  slot(status) = false;
  // Either outcome uses up both bits. After CLOSE and SUCCESS, a second SUCCESS or a late CANCEL
  // finds its bit cleared and is refused.
  if (status == SUCCESS || status == CANCEL) slot(SUCCESS) = slot(CANCEL) = false;
  return true;
}

void VantorAdManager::OnVideoStatus(VantorVideoStatus status, const std::string& place) {
  using enum VantorVideoStatus;
  LogTool::DebugLog(fmt::format("Vantor: video {}", NameOf(status)));
  if (status == NONET || status == NOREADY) return;
  if (status == SHOW) {
    VantorAnalyticsManager::DesignEvent("Ad", "Show", place);
    StopGame();
    VantorADEvent::Ins().ShowVideoEvent();
    return;
  }
  HideAdWaitingView();
  // A video that ends with CLOSE and then SUCCESS comes through here twice. That does no harm, as
  // the call only sets the pause state from the player's sound setting.
  ContinueGame();
  // Loading on CLOSE alone gives one new load for a finished video, not a second one for the
  // SUCCESS or CANCEL that follows.
  if (status == CLOSE) LoadVideo(kAutoLoad);
}

// Interstitials.

void VantorAdManager::LoadInterstitial(std::string_view interId) {
  if (!CanLoad("interstitial")) return;
  const auto onResult = [this](bool loaded) {
    // A failed load clears the flag too, so the next miss in ReloadMissingInterstitial loads at
    // once.
    boolInterReady = loaded;
    NoteLoadResult("interstitial", loaded, m_intersRetryTimes);
  };
  VantorAds().LoadInterstitial({this, onResult}, interId);
}

void VantorAdManager::ReloadInterstitial(std::string_view interId) {
  if (SpendRetry("interstitial", m_intersRetryTimes)) LoadInterstitial(interId);
}

bool VantorAdManager::IsReadyIntersitial(std::string_view interId) const {
  return VantorAds().IsReadyIntersitial(interId);
}

bool VantorAdManager::showInterTip() { return VantorUtils::On(StaticOnlineParams::InterTip); }

void VantorAdManager::ShowInterstitial(InterstitialCallback callback, std::string scene,
                                       std::string position) {
  SetIntersShow(false);
  LogTool::DebugLog("Vantor: interstitial for " + scene);
  // Reads and clears the flag in one step, so a single interstitial is skipped, whether or not one
  // was ready. The caller still hears FAIL, since it may be holding the game until an answer
  // comes.
  if (std::exchange(claimOneTimeOfferFlg(), false)) {
    LogTool::DebugLog("Vantor: this interstitial is skipped");
    return callback(VantorIntersitialStatus::FAIL);
  }
  if (!IsReadyIntersitial(scene)) {
    callback(VantorIntersitialStatus::FAIL);
    return ReloadMissingInterstitial(scene);
  }

  // The sum is made as a double because adding 1 to an int of 2147483647 would overflow. The show
  // is counted before the tip, not when the ad appears.
  SetShowInterCount(SaturatingCast<int>(showInterCount() + 1.0));
  // Holds its own copies of the callback and strings, as the tip popup may run it after this
  // method has returned.
  const Action show{this, [=, this] { ShowInterOnly(callback, scene, position); }};
  if (showInterTip()) return InterTipPopupView::Show(show);
  show();
}

// An interstitial that has loaded is taken to be still on its way, but only for so long.
void VantorAdManager::ReloadMissingInterstitial(std::string_view scene) {
  // With the flag set and 2 checks left, the first two misses only count down to 1 and 0. The
  // third one loads and sets the checks back to 2.
  if (boolInterReady && boolInterReadyCheck > 0) {
    --boolInterReadyCheck;
    return;
  }
  boolInterReadyCheck = kReadyChecks;
  LoadInterstitial(scene);
}

void VantorAdManager::ShowInterOnly(InterstitialCallback callback, std::string scene,
                                    std::string position) {
  // The loaded ad counts as used from here on, even if the SDK then fails to show it.
  boolInterReady = false;
  LogTool::DebugLog("Vantor: showing the interstitial");
  const auto onStatus = [=, this](VantorIntersitialStatus status) {
    if (status == VantorIntersitialStatus::SHOW) {
      VantorAnalyticsManager::DesignEvent("Ad", "InterShow", position);
      StopGame();
      VantorADEvent::Ins().ShowInterstitialEvent();
      // SHOW stays inside the manager, so the caller hears only how the show ended.
      return;
    }
    ContinueGame();
    callback(status);
    // FAIL and CLOSE both lead here, so a show that failed also asks for a fresh ad, after the
    // caller has been told.
    LoadInterstitial(scene);
  };
  VantorAds().ShowIntersitial({this, onStatus}, scene);
}

// Native ads.

Routine VantorAdManager::LoadFirstNative() {
  co_await Seconds{kFirstNativeDelaySeconds};
  LogTool::DebugLog("Vantor:初始化native");
  // No size is given, and VantorSDKAdapter makes no use of one when it loads.
  LoadNative(0, 0);
}

void VantorAdManager::LoadNative(float width, float height) {
  if (!CanLoad("native")) return;
  // VantorSDKAdapter does not call this back, so with it the native budget is refilled only when
  // SpendRetry finds it at zero.
  const auto onResult = [this](bool loaded) {
    NoteLoadResult("native", loaded, m_nativeRetryTimes);
  };
  VantorAds().LoadNative({this, onResult}, width, height);
}

void VantorAdManager::ReloadNative(float width, float height) {
  if (SpendRetry("native", m_nativeRetryTimes)) LoadNative(width, height);
}

bool VantorAdManager::IsReadyNative() const { return VantorAds().IsReadyNative(); }

void VantorAdManager::ShowNative(float x, float y, float w, float h) {
  if (!IsReadyNative()) return LogTool::DebugLog("Vantor: native is ready = false ");
  LogTool::DebugLog("Vantor: showing the native ad");
  VantorAds().ShowNative(x, y, w, h);
}

void VantorAdManager::HideNative(bool clean) {
  LogTool::DebugLog("Vantor: hiding the native ad");
  VantorAds().RemoveNative(clean);
  if (clean) return;
  // The next ad is requested at the view's present size. If there is no view, nothing is loaded.
  if (const NativeAd* view = NativeAd::Instance()) LoadNative(view->GetWidth(), view->GetHeight());
}

// Banners.

void VantorAdManager::ShowBanner() { SetBannerShow(false); }
void VantorAdManager::HideBanner() { LogTool::DebugLog("Vantor: no banner to hide"); }
void VantorAdManager::ForceReloadBanner() { LogTool::DebugLog("Vantor: no banner to reload"); }

}  // namespace kalvora
