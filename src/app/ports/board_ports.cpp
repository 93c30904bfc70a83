#include "board/ports.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"

namespace kalvora {

void MarkGuideRunning(bool /*running*/) {
  // UNCONNECTED: store it in RewardMgr::isInGuide
}

bool IsNewcomerGiftInUse() {
  // UNCONNECTED: NewerGiftMgr::IsUse
  return false;
}

bool IsNewcomerGiftReceived() {
  const ServerUserInoMgr* user = ServerUserInoMgr::Ins();
  return user && user->Flag_NewerGiftReceiveEd;
}

void OfferNewcomerGift() {
  // UNCONNECTED: ShowVideoPop of a RewardItem_Newer if NewerGiftMgr::IsUse, else
  // RewardItem_Compound
}

bool IsFirstRewardDue() {
  // UNCONNECTED: NewerGiftMgr::prefsFirstVideo
  return false;
}

void NoteMergeForUnlocks(FruitSeriesType /*newKind*/) {
  // UNCONNECTED: UnlockFruitMgr::StartCountDownWhileCompound
}

bool IsUnlockOfferOpen() {
  // UNCONNECTED: UnlockFruitMgr's isOpendUi
  return false;
}

void OfferDurianUnlock() {
  // UNCONNECTED: UnlockFruitMgr::UnlockFinalFruit_OnEndBigFly
}

void PostDurianReward(bool /*endedGuide*/, int /*amount*/) {
  // UNCONNECTED: ServerCoinRewardMgr::Post(endedGuide ? newer_durian : boom_durian, "", 0, "",
  // amount, 0, interfaceSceneCoinRewardNewerDurian or interfaceSceneCoinRewardBoomDurian)
}

int ServerDurianCount() {
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  return info ? info->durian : 0;
}

double LastTimedBoxOfferTime() {
  // UNCONNECTED: CompoundTimerBoxMgr's lastVideoPop
  return 0;
}

bool AdsBlocked() {
  // UNCONNECTED: BlockAdMgr::BlockedAd
  return false;
}

void ShowDeviceToast(std::string_view message) { ServerToastMgr::Post(message); }

bool IsExchangeOpen() {
  // UNCONNECTED: the exchange data's exchangeSwitch
  return false;
}

int ExchangeSpawnCount() {
  // UNCONNECTED: the exchange data's exchangeSpawnFruitTime
  return 0;
}

void CountExchangeSpawn() {
  // UNCONNECTED: add 1 to the exchange data's exchangeSpawnFruitTime
}

}  // namespace kalvora
