/*
 * Builds the popup's two events, whose names end in what Suffix returns and whose parameters
 * describe the offer. Suffix depends on Trigger: an offer with a trigger goes under the shared
 * name, and one without goes under its module's name.
 */
#include "rewards/offers/finder_coin_reward.hpp"

#include "rewards/offers/reward_kinds.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"

namespace kalvora::FinderCoinReward {
namespace {

// What the player did to earn a merge reward; empty for the other sources.
std::string Trigger(const RewardItem& reward) {
  // Asked before the module type, because this one class serves both the merge rule and the combo
  // rule, and its flag tells them apart.
  if (const auto* gift = dynamic_cast<const RewardItem_SupplementCombo*>(&reward)) {
    return gift->isSupplenetment ? "Compound" : "Combo";
  }
  switch (reward.moduleType) {
    case EuRewardMoudleType::Combo:
    case EuRewardMoudleType::TimeCombo:
      return "Combo";
    case EuRewardMoudleType::TimeCompound:
      return "Compound";
    default:
      return "";
  }
}

// The merge rewards share one event, and every other source has its own.
std::string Suffix(const RewardItem& reward) {
  // A TimeCombo reward has the trigger "Combo" and so ends in "Reward", which makes its event
  // "showDialog_Reward".
  return std::string(Trigger(reward).empty() ? NameOf(reward.moduleType) : "Reward");
}

}  // namespace

void Finder_Show(const RewardItem& reward) {
  // The server's answer to a supplementary gift has the same module type as the gift, so it gets a
  // trigger of its own. The event's name is still worked out from Trigger.
  const bool answersGift =
      reward.moduleType == EuRewardMoudleType::SupplementCombo && reward.isFromServer();
  FinderAndReyunEvent::Ins().Volcano({"showDialog_" + Suffix(reward),
                                      {{"trigger", answersGift ? "coinReward" : Trigger(reward)},
                                       {"type", std::string(NameOf(reward.adType))},
                                       {"ad", reward.adType != EuAdType::collect},
                                       {"style", std::string(RewardMgr::videoPopUpStyle())}}});
}

void Finder_Click(const RewardItem& reward, EuButtonType buttonType) {
  // Here "ad" describes the button pressed, whereas in Finder_Show it describes the offer.
  // Pressing noThanks on a video offer therefore sends false.
  const bool playsVideo =
      buttonType == EuButtonType::adTake || buttonType == EuButtonType::adDouble;
  // An offer without server data has no multiplier to report, so it sends 0.
  const int count = reward.serverJson ? reward.serverJson->double_times : 0;
  FinderAndReyunEvent::Ins().Volcano({"clickDialog_" + Suffix(reward),
                                      {{"trigger", Trigger(reward)},
                                       {"type", std::string(NameOf(reward.adType))},
                                       {"ad", playsVideo},
                                       {"id", std::string(NameOf(buttonType))},
                                       {"coin", reward.MaxCoin()},
                                       {"count", count}}});
}

}  // namespace kalvora::FinderCoinReward
