#include "rewards/offers/offer_sources.hpp"

#include "rewards/combo_gifts/combo_gift_mgr.hpp"
#include "rewards/combo_gifts/supplement_combo_mgr.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"

namespace kalvora::OfferSources {
namespace {

using enum EuRewardMoudleType;

// The scene's manager, if it has one and the offer concerns it.
template <class Manager>
Manager* ManagerIf(bool concerned) {
  return concerned ? Manager::Ins() : nullptr;
}

}  // namespace

void NoteShown(EuRewardMoudleType source) {
  if (source == Newer) RewardMgr::isInGuide() = false;
  if (auto* box = ManagerIf<CompoundTimerBoxMgr>(source == TimeCompound)) {
    box->RefreshOnOpenVideoPopUp();
    box->StopTimer_CompoundSlider();
  }
  if (auto* unlocks = ManagerIf<UnlockFruitMgr>(source == UnlockFruit)) unlocks->isOpendUi = true;
  if (auto* gift = ManagerIf<ComboGiftMgr>(source == Combo)) {
    gift->isWaitingServer = false;
    gift->CancelTimer_WaitServer();
  }
}

void NoteDeclined(EuRewardMoudleType source) {
  if (auto* gift = ManagerIf<SupplementComboMgr>(source == SupplementCombo)) {
    gift->RefreshGamedataMgrTimer();
  }
  if (auto* box = ManagerIf<CompoundTimerBoxMgr>(source == TimeCompound)) {
    box->RefreshGamedataMgrTimer();
  }
}

void NoteClosed(EuRewardMoudleType source) {
  // Whatever the source: its offer may have taken the place of an unlock's.
  if (UnlockFruitMgr* unlocks = UnlockFruitMgr::Ins()) unlocks->isOpendUi = false;
  if (auto* box = ManagerIf<CompoundTimerBoxMgr>(source == TimeCompound)) {
    box->RestartTimer();
    box->RefreshOnOpenVideoPopUp();
  }
  if (SupplementComboMgr* gift = SupplementComboMgr::Ins()) {
    // A gift that is doubled closes as another source's offer.
    const bool wasGift = source == SupplementCombo || source == UnlockFruit;
    wasGift ? gift->RestartTimer() : gift->ResumeCoolDown();
  }
  if (auto* gift = ManagerIf<ComboGiftMgr>(source == Combo)) gift->StartTimer();
}

}  // namespace kalvora::OfferSources
