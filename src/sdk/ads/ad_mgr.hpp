// The game's way to ads. While the developer setting `isUseEditorAd` is on, every call goes to the
// developer panel's substitutes in place of the ad manager.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "sdk/ads/ad_status.hpp"

namespace kalvora {

class AdMgr final : public SceneSingleton<AdMgr> {
 public:
  static bool IsUseEditorAd();

  // Rewarded videos. LoadAd does nothing while one is ready.
  bool IsReadyAd() const;
  void LoadAd(std::string_view unitName);
  // `cbGive` runs when the reward is earned, `cbError` when the video is missing, fails or is
  // skipped. Only the substitute knows `cbClose`.
  void ShowRV(const std::string& adPostion, std::string_view scene, Action cbGive,
              Action cbClose = {}, Action cbError = {});

  // Sets and empties the one action that hears when a video has loaded.
  void AddEventOnLoadAdSuccess(Callback<const std::string&> action);
  void ClearEventOnLoadAdSuccess();

  // The callback hears FAIL or CLOSE.
  void ShowIV(InterstitialCallback callback, std::string_view scene, std::string_view position);

  void ShowNativeAd();
  void HideNativeAd();

  // Whether the scene is younger than 15 seconds.
  bool isIn15s() const;

  // For the substitutes: the loading one marks its video ready, then calls EventOnLoadAd.
  void SetDevLoadedAd(bool active) { devIsReadyAd = active; }
  Callback<const std::string&> EventOnLoadAd;

 private:
  void OnCreated() override;
  void FixedUpdate() override;

  bool devIsReadyAd = false;
  float timerCountdown = 0;
};

}  // namespace kalvora
