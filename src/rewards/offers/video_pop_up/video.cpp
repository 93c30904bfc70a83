/*
 * Plays the rewarded video for the popup's current offer. If an ad is ready it goes straight to
 * the showing. Otherwise the popup enters a waiting state, with the toast up and the OK button
 * hidden, which ends with the load's result or a timeout. Both ends pass through CloseAdLoadToast,
 * which restores the button.
 */
#include "engine/ui/button.hpp"
#include "rewards/offers/offer_claims.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora::PopUpUI {
namespace {

// What the ad facade says of a load that has brought no video.
constexpr char kOwnLoadFailed[] = "0";
constexpr char kAutomaticLoadFailed[] = "2";

}  // namespace

void VideoPopUP::PlayVideo(std::string adPosition) {
  AdMgr* ads = AdMgr::Ins();
  if (!ads) return;
  adPosition += NameOf(reward->moduleType);
  // A watched video earns the offer that it was started for, whatever becomes of the popup.
  const Action give{AppOwner(), [offer = reward] { OfferClaims::PostAfterVideo(*offer); }};
  const auto onLoaded = [this, adPosition, give](const std::string& result) {
    // A load reported as "0" tells the player that it failed; "2" ends the wait without a word and
    // shows nothing.
    if (result == kOwnLoadFailed) return LoadAd_Failed();
    CloseAdLoadToast();
    if (result != kAutomaticLoadFailed) AdMgr::Ins()->ShowRV(adPosition, adPosition, give);
  };

  if (ads->IsReadyAd()) return onLoaded("");
  LoadAd_Start();
  ads->AddEventOnLoadAdSuccess({this, onLoaded});
}

void VideoPopUP::LoadAd_Start() {
  AdMgr::Ins()->LoadAd("");
  m_loadToast->SetActive(true);
  btnOK->node().SetActive(false);
  ServerToastMgr::Post(LocaleMgr::giftWindowLoadingAd());
  timer_LoadAd.Cancel();
  // The timeout ends the wait just as a failed load does, so the button comes back even if no
  // result arrives.
  timer_LoadAd =
      Timer::After(static_cast<float>(RewardMgr::waitAdTime()), {this, &VideoPopUP::LoadAd_Failed});
}

void VideoPopUP::LoadAd_Failed() {
  ServerToastMgr::Post(LocaleMgr::adLoadFailed());
  CloseAdLoadToast();
}

void VideoPopUP::CloseAdLoadToast() {
  // The listeners go first: a video that loads after the timeout must not start by itself.
  if (AdMgr* ads = AdMgr::Ins()) ads->ClearEventOnLoadAdSuccess();
  m_loadToast->SetActive(false);
  btnOK->node().SetActive(true);
  timer_LoadAd.Cancel();
}

}  // namespace kalvora::PopUpUI
