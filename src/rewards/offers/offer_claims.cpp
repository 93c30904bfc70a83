/*
 * Posts the coin request for an offer that the player has earned. After a video, PostAfterVideo
 * records the event, clears the declined-video count, opens the waiting popup, then picks an event
 * id and a scene by the offer's ad type and source. The two free posts skip those steps and go
 * straight to ServerCoinRewardMgr with fixed values.
 */
#include "rewards/offers/offer_claims.hpp"

#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "rewards/offers/reward_item.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"

namespace kalvora::OfferClaims {
namespace {

using namespace InterfaceSceneConst;
using enum EnumEventIdCoinReward;

constexpr int kReplyWaitSeconds = 10;

struct Claim {
  EnumEventIdCoinReward eventId;
  std::string_view scene;
  int extraId = 0;
};

Claim ClaimOfTake(EuRewardMoudleType source) {
  switch (source) {
    case EuRewardMoudleType::WithdrawRebates:
      // The rebate alone names its goods in the request; the other claims leave extraId at 0.
      return {withdraw_return_coin, interfaceSceneCoinRewardWithdrawReturnCoin, RebateGoodsId()};
    case EuRewardMoudleType::UnlockFruit:
      return {unlock_fruit_ad, interfaceSceneCoinRewardIncentiveAdUnlockFruit};
    case EuRewardMoudleType::Newer:
      return {newer_gift, interfaceSceneCoinRewardNewerGift};
    default:
      return {incentive_ad, interfaceSceneCoinRewardIncentiveAd};
  }
}

// Only a combo has its own event for a double. A doubled offer of another source goes out as
// incentive_ad, even where ClaimOfTake has an event for that source.
Claim ClaimOfDouble(EuRewardMoudleType source) {
  if (source == EuRewardMoudleType::Combo) {
    return {combo, interfaceSceneCoinRewardDoubleIncentiveAd_Combo};
  }
  return {incentive_ad, interfaceSceneCoinRewardDoubleIncentiveAd};
}

}  // namespace

void PostAfterVideo(const RewardItem& reward) {
  const bool doubles = reward.adType == EuAdType::adDouble;
  FinderAndReyunEvent& analytics = FinderAndReyunEvent::Ins();
  analytics.AdEvent("AcquireCoinsRewardButton", doubles ? "adDouble" : "adOpen",
                    "AcquireCoinsReward", "Reward");
  // A watched video breaks the row of declined ones that the reward popup counts.
  GameDataManager::Instance().clickNoThanksTime.SetValue(0);
  WaitServerReback::Open(EuWaitInterfaceType::coinReward, kReplyWaitSeconds);

  const Claim claim = doubles ? ClaimOfDouble(reward.moduleType) : ClaimOfTake(reward.moduleType);
  // Only a take can get here, since ClaimOfDouble does not return this event.
  if (claim.eventId == unlock_fruit_ad) {
    analytics.AdEvent("AcquireCoinsRewardButton_UnlockFruit", "", "AcquireCoinsReward_UnlockFruit",
                      "UnlockFruit");
  }
  ServerCoinRewardMgr::Post(claim.eventId, reward.random, RewardMgr::ad_value(),
                            RewardMgr::ad_currency(), 0, claim.extraId, claim.scene);
}

void PostFreeNewcomerGift() {
  // No video was watched, so the token and currency are empty and the revenue is 0.
  ServerCoinRewardMgr::Post(newer_gift, "", 0, "", 0, 0,
                            interfaceSceneCoinRewardNoNeedSeeAdNewerGift);
}

void PostFreeRebate() {
  ServerCoinRewardMgr::Post(withdraw_return_coin, "", 0, "", 0, RebateGoodsId(),
                            interfaceSceneCoinRewardNoNeedSeeAdWithdrawReturnCoin);
}

}  // namespace kalvora::OfferClaims
