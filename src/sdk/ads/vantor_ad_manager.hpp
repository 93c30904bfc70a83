// The SDK layer's ad manager. It loads and shows rewarded videos, interstitials and native ads
// through an adapter, silences the game while one is on screen and loads the next one after it.
// It also opens the exit popup on the Back key. The game mostly reaches it through AdMgr.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/storage/prefs.hpp"
#include "sdk/ads/ad_status.hpp"

namespace kalvora {

class IVantorAdInterface;

// Where in the game a video was asked for, as analytics name it.
struct VantorVideoPlace {
  std::string ClickPlace;
  std::string ShowPlace;
  std::string RewardPlace;
};

class VantorAdManager final : public Component {
 public:
  static constexpr int RETRY_TIMES_COUNT = 2;

  static VantorAdManager& Instance();

  // Whether the revenue of the last show of each kind has been reported. A show clears its flag.
  static bool& videoShow();
  static bool& intersShow();
  static bool& bannerShow();
  static bool& nativeShow();
  static bool VideoShow() { return videoShow(); }
  static void SetVideoShow(bool reported) { videoShow() = reported; }
  static bool IntersShow() { return intersShow(); }
  static void SetIntersShow(bool reported) { intersShow() = reported; }
  static bool BannerShow() { return bannerShow(); }
  static void SetBannerShow(bool reported) { bannerShow() = reported; }
  static bool NativeShow() { return nativeShow(); }
  static void SetNativeShow(bool reported) { nativeShow() = reported; }

  // Skips the next interstitial.
  static bool& claimOneTimeOfferFlg();

  // Counts the launch and starts the SDK, once.
  void Init();

  // The callback hears each status at most once, and only one of SUCCESS and CANCEL.
  void LoadVideo(std::string_view unitName);
  bool IsReadyVideo() const;
  void ShowVideo(VideoCallback callback, const VantorVideoPlace& videoPlace,
                 std::string_view scene);

  // The callback hears FAIL or CLOSE. ShowInterOnly skips the readiness test and the tip.
  void LoadInterstitial(std::string_view interId);
  bool IsReadyIntersitial(std::string_view interId) const;
  void ShowInterstitial(InterstitialCallback callback, std::string scene, std::string position);
  void ShowInterOnly(InterstitialCallback callback, std::string scene, std::string position);
  static bool showInterTip();

  // Counters in the plain preferences.
  static int showInterCount() { return Prefs::GetInt("showInterCount"); }
  static void SetShowInterCount(int count) { Prefs::SetInt("showInterCount", count); }
  static int showPopCount() { return Prefs::GetInt("showPopCount"); }
  static void SetShowPopCount(int count) { Prefs::SetInt("showPopCount", count); }
  static int FirstShowPop() { return Prefs::GetInt("FirstShowPop", 1); }
  static void SetFirstShowPop(int flag) { Prefs::SetInt("FirstShowPop", flag); }

  // The rectangle is in pixels from the screen's top left. Unless `clean`, hiding loads the next.
  void LoadNative(float width, float height);
  bool IsReadyNative() const;
  void ShowNative(float x, float y, float w, float h);
  void HideNative(bool clean);

  // This game has no banners.
  void ShowBanner();
  void HideBanner();
  void ForceReloadBanner();

  // Load again while the kind's budget of retries lasts; a spent budget is refilled instead.
  void ReloadVideo();
  void ReloadInterstitial(std::string_view interId);
  void ReloadNative(float width, float height);

  // Counts a show, and says whether videos and interstitials together have reached "Advrecovery".
  static bool IncreateVideoAndIntersitialShowCount(bool video);

  // Silence the game, and bring the sound back if the player has it on.
  static void StopGame();
  static void ContinueGame();

  // The Back key has opened the exit popup, which clears this when it goes.
  bool EscapeCountDown = false;

 private:
  static constexpr int kReadyChecks = 2;

  void Update() override;
  Routine LoadFirstNative();
  bool TakeVideoStatus(VantorVideoStatus status);
  void OnVideoStatus(VantorVideoStatus status, const std::string& place);
  void ReloadMissingInterstitial(std::string_view scene);
  static IVantorAdInterface& VantorAds();

  bool m_initialized = false;
  int m_videoRetryTimes = RETRY_TIMES_COUNT;
  int m_intersRetryTimes = RETRY_TIMES_COUNT;
  int m_nativeRetryTimes = RETRY_TIMES_COUNT;
  bool boolInterReady = false;             // An interstitial was loaded and not yet shown.
  int boolInterReadyCheck = kReadyChecks;  // How often that is still believed against the SDK.
  std::bitset<EnumNames(VantorVideoStatus{}).size()> callbackFlg;  // Statuses not yet heard.
};

}  // namespace kalvora
