/*
 * Carries out the player's answer to the offer in the reward popup. Both buttons branch on the
 * offer's ad type: the main one collects or starts a video, the other declines the video or keeps
 * coins already granted. Along the way the answers update the count of declined videos, the
 * pending rebate and the amounts from which the next offer's count starts.
 */
#include "core/game_data_manager.hpp"
#include "engine/base/strings.hpp"
#include "rewards/offers/finder_coin_reward.hpp"
#include "rewards/offers/offer_claims.hpp"
#include "rewards/offers/offer_sources.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/ports.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora::PopUpUI {
namespace {

// Enough declined videos in a row bring an interstitial.
void CountDeclinedVideo() {
  Data& declined = GameDataManager::Instance().clickNoThanksTime;
  // Adding 1.0 makes the sum a double, so a count at the int limit is clamped instead of
  // overflowing.
  declined.SetValue(SaturatingCast<int>(declined.value() + 1.0));
}

void ForgetDeclinedVideos() { GameDataManager::Instance().clickNoThanksTime.SetValue(0); }

// Only a combo's coins come without any video, so only they count as one declined.
void CountKeptCoins(const RewardItem& reward) {
  reward.moduleType == EuRewardMoudleType::Combo ? CountDeclinedVideo() : ForgetDeclinedVideos();
}

void ShowSuccess(const PremData& reply) {
  PopManager::Ins().Show(PopType::PremPopUPSuccess, {reply});
}

void EndChain() {
  // Both counts of the next offer then start from 0.
  RewardMgr::m_RP_maxCoin() = 0;
  RewardMgr::m_maxCoin() = 0;
}

void Collect(const RewardItem& reward) {
  const bool isRebate = reward.moduleType == EuRewardMoudleType::WithdrawRebates;
  // A copy, since the offer is const and the reply needs its rebate mark before it is shown.
  if (std::optional<PremData> reply = reward.serverJson) {
    reply->isWithdrawRebate = RebateGoodsId() > 0;
    ShowSuccess(*reply);
  } else if (isRebate) {
    OfferClaims::PostFreeRebate();
  }
  EndChain();
  // The rebate's id is used above, by the mark or by PostFreeRebate, so ForgetRebate has to stay
  // last.
  CountKeptCoins(reward);
  if (isRebate) QueryGoodsAfterRebate();
  ForgetRebate();
}

}  // namespace

void VideoPopUP::OnOk() {
  switch (reward->adType) {
    case EuAdType::collect:
      return OnOk_Collect();
    case EuAdType::adTake:
      return OnOk_Ad();
    case EuAdType::adDouble:
      return OnOk_Double();
  }
}

void VideoPopUP::OnOk_Collect() {
  FinderCoinReward::Finder_Click(*reward, EuButtonType::collect);
  // The newcomer gift is only posted here: no success popup is shown, and the chain and the
  // declined count stay untouched.
  if (reward->moduleType == EuRewardMoudleType::Newer) {
    OfferClaims::PostFreeNewcomerGift();
  } else {
    Collect(*reward);
  }
  OnClose();
}

void VideoPopUP::OnOk_Ad() {
  FinderCoinReward::Finder_Click(*reward, EuButtonType::adTake);
  PlayVideo("reward");
}

void VideoPopUP::OnOk_Double() {
  FinderCoinReward::Finder_Click(*reward, EuButtonType::adDouble);
  // A combo clears the count at the click; other doubles wait for PostAfterVideo, once the video
  // has been watched.
  if (reward->moduleType == EuRewardMoudleType::Combo) ForgetDeclinedVideos();
  PlayVideo("reward_double_");
}

void VideoPopUP::OnNoThanks() {
  switch (reward->adType) {
    case EuAdType::collect:
      return OnClose_Collect();
    case EuAdType::adTake:
      return OnClose_Ad();
    case EuAdType::adDouble:
      return OnClose_Double();
  }
}

// An offer that is only to be collected cannot be declined, and hides the button.
void VideoPopUP::OnClose_Collect() { Log::Info("OnClose_Collect"); }

void VideoPopUP::OnClose_Ad() {
  FinderCoinReward::Finder_Click(*reward, EuButtonType::noThanks);
  CountDeclinedVideo();
  ForgetRebate();
  // The source hears of the refusal before OnClose tells it of the close.
  OfferSources::NoteDeclined(reward->moduleType);
  OnClose();
}

// The player keeps what has been granted.
void VideoPopUP::OnClose_Double() {
  FinderCoinReward::Finder_Click(*reward, EuButtonType::collectDouble);
  CountKeptCoins(*reward);
  OnClose();
  // The kinds become adDouble only when they hold a reply, so value() finds one here.
  ShowSuccess(reward->serverJson.value());
  EndChain();
}

}  // namespace kalvora::PopUpUI
