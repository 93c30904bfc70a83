/*
 * Serves the SDK layer with the game's popups, toasts, sound setting and reward state. The
 * substitutes for ads are opened here too: the loading, video and native ones as popups through
 * PopManager, and the interstitial as a toast.
 */
#include "app/dev/dev_panel_ad_native.hpp"
#include "app/dev/dev_panel_ad_show.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/verification/afs_mgr.hpp"
#include "sdk/ports.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/toasts/toast_mgr.hpp"

namespace kalvora {

bool AreMergeRewardsThrottled() { return AfsMgr::boxTimeType() == EuBoxTimeType::window02; }

// The value and its currency arrive in separate calls, and each is stored in RewardMgr's static
// state.
void KeepVideoValue(double value) { RewardMgr::ad_value() = value; }

void KeepVideoCurrency(const std::string& currency) { RewardMgr::ad_currency() = currency; }

bool IsSoundSwitchedOn() { return AudioManager::AudioListeneropen(); }

void HideAdWaitingView() { PopManager::Ins().HidePopLoadingView(); }

void OpenExitPopup() { PopManager::Ins().Show(PopType::ExitSure); }

void OpenVideoLoadingSubstitute() { PopManager::Ins().Show(PopType::DevPanel_AdLoading); }

void OpenVideoSubstitute(Action give, Action close, Action error) {
  // Show comes first because the actions are members of the popup and can be filled in only once
  // it exists.
  PopManager::Ins().Show(PopType::DevPanel_AdShow);
  DevPanel_AdShow& video = *DevPanel_AdShow::instance();
  video.OnAdGive = std::move(give);
  video.OnAdClose = std::move(close);
  video.OnAdError = std::move(error);
}

void OpenInterstitialSubstitute(const std::string& text, float seconds) {
  // Without a toast manager nothing is shown.
  if (ToastMgr* toasts = ToastMgr::Ins()) toasts->SetOpen(text, seconds);
}

void OpenNativeAdSubstitute() { PopManager::Ins().Show(PopType::DevPanel_AdNative); }

void CloseNativeAdSubstitute() {
  // Closing is harmless when no native substitute is open.
  if (DevPanel_AdNative* ad = DevPanel_AdNative::instance()) ad->OnClose();
}

}  // namespace kalvora
