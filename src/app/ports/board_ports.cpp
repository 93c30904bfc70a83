/*
 * Connects the board to the rewards, the exchange and the server messages through free functions.
 * Most of them forward to a manager's static state. Those that need a scene object or the server's
 * user info check for it first, and then answer false or 0 or do nothing.
 */
#include "board/ports.hpp"
#include "cashout/exchange/exchange_data.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/strings.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/offers/newer_gift_mgr.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"

namespace kalvora {

// The accessor returns a reference, so the assignment changes the manager's own state.
void MarkGuideRunning(bool running) { RewardMgr::isInGuide() = running; }

bool IsNewcomerGiftInUse() { return NewerGiftMgr::IsUse(); }

// Without the user info manager the gift counts as not received.
bool IsNewcomerGiftReceived() {
  const ServerUserInoMgr* user = ServerUserInoMgr::Ins();
  return user && user->Flag_NewerGiftReceiveEd;
}

void OfferNewcomerGift() {
  // The newcomer offer replaces the ordinary merge offer while it is in use, so one call opens one
  // of the two.
  if (NewerGiftMgr::IsUse()) return RewardItem_Newer().ShowVideoPop();
  RewardItem_Compound().ShowVideoPop();
}

bool IsFirstRewardDue() { return NewerGiftMgr::prefsFirstVideo(); }

void NoteMergeForUnlocks(FruitSeriesType newKind) {
  if (UnlockFruitMgr* unlocks = UnlockFruitMgr::Ins())
    unlocks->StartCountDownWhileCompound(newKind);
}

bool IsUnlockOfferOpen() { return UnlockFruitMgr::IsOfferOpen(); }

void OfferDurianUnlock() {
  if (UnlockFruitMgr* unlocks = UnlockFruitMgr::Ins()) unlocks->UnlockFinalFruit_OnEndBigFly();
}

void PostDurianReward(bool endedGuide, int amount) {
  using namespace InterfaceSceneConst;
  using enum EnumEventIdCoinReward;
  // The event id and the scene name have to name the same occasion, so endedGuide picks both.
  ServerCoinRewardMgr::Post(
      endedGuide ? newer_durian : boom_durian, "", 0, "", amount, 0,
      endedGuide ? interfaceSceneCoinRewardNewerDurian : interfaceSceneCoinRewardBoomDurian);
}

int ServerDurianCount() {
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  // 0 stands both for no durians and for user info that is not there yet.
  return info ? info->durian : 0;
}

double LastTimedBoxOfferTime() { return CompoundTimerBoxMgr::lastVideoPop(); }

bool AdsBlocked() { return BlockAdMgr::BlockedAd(); }

void ShowDeviceToast(std::string_view message) { ServerToastMgr::Post(message); }

bool IsExchangeOpen() { return ExchangeData::Instance().exchangeSwitch.value(); }

int ExchangeSpawnCount() { return ExchangeData::Instance().exchangeSpawnFruitTime.value(); }

void CountExchangeSpawn() {
  // The 1.0 makes the sum a double, which the cast then clamps: at 2147483647 the count stays
  // there instead of overflowing.
  ExchangeData::Instance().exchangeSpawnFruitTime.SetValue(
      SaturatingCast<int>(ExchangeSpawnCount() + 1.0));
}

}  // namespace kalvora
