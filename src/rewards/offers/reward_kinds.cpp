/*
 * Gives each reward source its own rules on top of RewardItem's defaults: whether a video is
 * needed, what the offer is worth and how it is worded. The constructors pass the source to the
 * base and end with Compose, which calls the overrides here. The wording overrides start from the
 * base's texts and replace only what differs, so the base call has to come first.
 */
#include "rewards/offers/reward_kinds.hpp"

#include "rewards/offers/newer_gift_mgr.hpp"
#include "rewards/ports.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/tools.hpp"

namespace kalvora {

RewardItem_Newer::RewardItem_Newer(std::optional<PremData> data, std::string random, bool collect)
    : RewardKind(EuRewardMoudleType::Newer, std::move(data), std::move(random), collect) {
  // It belongs in this body, not in RewardKind: only now do virtual calls reach this class's
  // overrides. The same holds for the other kinds.
  Compose();
}

void RewardItem_Newer::UpdateAdType() {
  // The gift manager decides, not the reply, so this offer is not turned into a double.
  adType = NewerGiftMgr::IsFirstFree() ? EuAdType::collect : EuAdType::adTake;
}

void RewardItem_Newer::UpdateUiData() {
  RewardItem::UpdateUiData();
  if (adType == EuAdType::adTake) uiData.strTitle = LocaleMgr::withdrawalOptimization_4();
  uiData.strOk = LocaleMgr::withdrawalOptimization_5();
}

int RewardItem_Newer::GetMaxCoin() const { return NewerGiftMgr::MaxCoin(); }

std::string RewardItem_Newer::GetValue_Coin() const {
  // Unlike the base's text, this one has no plus sign.
  return Tools::OnValueThousandBits(MaxCoin());
}

RewardItem_Compound::RewardItem_Compound(std::optional<PremData> data, std::string random,
                                         bool collect)
    : RewardKind(EuRewardMoudleType::TimeCompound, std::move(data), std::move(random), collect) {
  Compose();
}

RewardItem_Combo::RewardItem_Combo(std::optional<PremData> data, std::string random, bool collect)
    : RewardKind(EuRewardMoudleType::Combo, std::move(data), std::move(random), collect) {
  Compose();
}

void RewardItem_Combo::UpdateAdType() {
  // Without a reply a combo is simply collected, where the base would ask for a video.
  adType = serverJson && serverJson->OffersMore() ? EuAdType::adDouble : EuAdType::collect;
}

void RewardItem_Combo::UpdateUiData() {
  RewardItem::UpdateUiData();
  uiData.strTitle = LocaleMgr::giftWindowCongratulations_combo();
  // A double keeps the base's button text.
  if (adType == EuAdType::collect) uiData.strOk = LocaleMgr::giftWindowCollect_combo();
}

RewardItem_SupplementCombo::RewardItem_SupplementCombo(bool isSupplenetment)
    : RewardKind(EuRewardMoudleType::SupplementCombo, std::nullopt, "", false),
      isSupplenetment(isSupplenetment) {
  // isSupplenetment is set in the initializer list because Compose leads to UpdateUiData, which
  // reads it.
  Compose();
}

RewardItem_SupplementCombo::RewardItem_SupplementCombo(PremData data, std::string random,
                                                       bool collect)
    : RewardKind(EuRewardMoudleType::SupplementCombo, std::move(data), std::move(random), collect) {
  Compose();
}

void RewardItem_SupplementCombo::UpdateUiData() {
  RewardItem::UpdateUiData();
  if (!serverJson && !isSupplenetment) {
    uiData.strTitle = LocaleMgr::giftWindowCongratulations_combo();
  }
}

RewardItem_UnlockFruit::RewardItem_UnlockFruit(std::optional<PremData> data, std::string random,
                                               bool collect)
    : RewardKind(EuRewardMoudleType::UnlockFruit, std::move(data), std::move(random), collect) {
  Compose();
}

// The offer takes a video even when it is made from a reply.
void RewardItem_UnlockFruit::UpdateAdType() { adType = EuAdType::adTake; }

void RewardItem_UnlockFruit::UpdateUiData() {
  RewardItem::UpdateUiData();
  uiData.strTitle = LocaleMgr::newFruitTitle();
  uiData.strOk = LocaleMgr::withdrawalOptimization_5();
}

RewardItem_WithdrawRebates::RewardItem_WithdrawRebates(std::optional<PremData> data,
                                                       std::string random, bool collect)
    : RewardKind(EuRewardMoudleType::WithdrawRebates, std::move(data), std::move(random), collect) {
  Compose();
}

void RewardItem_WithdrawRebates::UpdateAdType() {
  // Asked once, while the offer is made; a later change does not alter an offer already built.
  adType = RebateNeedsVideo() ? EuAdType::adTake : EuAdType::collect;
}

void RewardItem_WithdrawRebates::UpdateUiData() {
  RewardItem::UpdateUiData();
  // The max-coins title, which the base gives to a take, goes to the free rebate here.
  uiData.strTitle =
      adType == EuAdType::adTake ? LocaleMgr::withdrawalRebate() : LocaleMgr::giftWindowMaxCoins();
}

// The shown worth is the rebate's own, even if a reply is present.
int RewardItem_WithdrawRebates::GetMaxCoin() const { return RebateCoins(); }

}  // namespace kalvora
