/*
 * Decides when a newly made fruit earns an unlock offer. A merge starts a short countdown, while
 * the end of a durian's flight goes straight to the check. Both paths meet in IsShow, which
 * filters the kind and reports the unlock, and then in Offer, which asks for the video popup and
 * stops the board. The record they compare with comes from the server's user info, or from the
 * local preferences in the developer's mode.
 */
#include "rewards/unlocks/unlock_fruit_mgr.hpp"

#include <algorithm>

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/dev_config.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "core/json_helper.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/merge_rewards.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/unlocks/save_file_unlock_fruit.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr VantorOnlineParam isOpenFruitUnlock{"isOpenFruitUnlock", "1"};
constexpr VantorOnlineParam minNumberOfUnlockFruit{"minNumberOfUnlockFruit", "32"};

// The account's flag, taken as a number, is above this once the player is no longer new.
constexpr int kLastNewPlayerFlag = 10;

struct Switch {
  bool isUse = true;
};

bool IsLocalMode() { return DevConfig::Ins().isUseLocalUnlockFruit; }

bool IsSwitchedOn() { return UnlockFruitMgr::isUse() && UnlockFruitMgr::isAppStartUse(); }

// Without user info this is 0, as if nothing were unlocked. IsShow does not get that far then,
// because IsNewPlayer has already refused.
int UnlockedSoFar() {
  if (IsLocalMode()) return SaveFileUnlockFruit::GetUnlockFruit();
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  return info ? info->unlock_fruit : 0;
}

void ReportUnlock(int amount) {
  if (IsLocalMode()) return SaveFileUnlockFruit::SetUnlockFruitByAmount(amount);
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::unlock_fruit, "", 0, "", amount, 0,
                            InterfaceSceneConst::interfaceSceneCoinRewardUnlockFruitIsUnlock);
}

}  // namespace

bool& UnlockFruitMgr::isUse() { return AppState<Switch>().isUse; }

bool UnlockFruitMgr::isAppStartUse() { return VantorUtils::On(isOpenFruitUnlock); }

// Until there is user info the flag is 0, so the player counts as new and gets no offers. A flag
// of 10 is still new, 11 is not. Local mode treats nobody as new.
bool UnlockFruitMgr::IsNewPlayer() {
  if (IsLocalMode()) return false;
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  const int flag = info ? info->flag : 0;
  Log::Info("UnlockFruitMgr: flag {}", flag);
  return flag <= kLastNewPlayerFlag;
}

// Both settings hold a fruit's value, such as 32, while IsShow compares kinds, so the value is
// turned into an index here.
int UnlockFruitMgr::SmallestFruitCanBeUnlock() {
  return SaveFileUnlockFruit::Amount2Index(
      IsLocalMode() ? DevConfig::Ins().unlockFruitMinValue
                    : VantorUtils::OnlineParametersIntByAppStart(minNumberOfUnlockFruit));
}

bool UnlockFruitMgr::IsOfferOpen() {
  const UnlockFruitMgr* manager = Ins();
  return manager && manager->isOpendUi;
}

std::string UnlockFruitMgr::EditorJson() {
  PremData reply = ServerCoinRewardMgr::SampleReply();
  reply.random.clear();
  reply.has_next = 0;
  return JsonHelper::ToJson(reply);
}

void UnlockFruitMgr::Bind(Binder& binder) {
  binder.Require("fruitSprites", fruitSprites);
  if (std::ssize(fruitSprites) != kFruitKindCount) binder.Fail("needs a sprite for each kind");
}

void UnlockFruitMgr::StartCountDownWhileCompound(FruitSeriesType newFruitType) {
  if (!MergeRewards::AreAllowed() || !IsSwitchedOn() || IsNewPlayer()) return;
  // Each accepted merge replaces the waiting timer: with merges at 0 and 0.3 seconds, only the
  // second kind is checked, at 0.8.
  timerCompound.Cancel();
  timerCompound =
      Timer::After(WaitUnluckTime, {this, [this, newFruitType] { EndCountDown(newFruitType); }});
}

void UnlockFruitMgr::EndCountDown(FruitSeriesType lastType) {
  // IsShow goes first because it also reports: the unlock is recorded even when blocked ads then
  // keep the offer away.
  if (IsShow(lastType) && !BlockAdMgr::BlockedAd()) Offer(lastType);
}

void UnlockFruitMgr::UnlockFinalFruit_OnEndBigFly() {
  if (!IsSwitchedOn()) return;
  // Must be set before IsShow, which would otherwise refuse the first durian if its flight ends
  // before the countdown does.
  playedPipleAni = true;
  const bool show = IsShow(kDurian) && !BlockAdMgr::BlockedAd();
  Log::Info("IsShow  unlockFruit     {}", show);
  if (show) Offer(kDurian);
}

// Not a plain query: a true result means that the unlock has been reported, so asking again for
// the same kind gives false.
bool UnlockFruitMgr::IsShow(FruitSeriesType type) {
  if (!IsSwitchedOn() || !GameDataManager::Instance().OnlineEarningSwitch.value()) return false;
  if (IsNewPlayer()) return false;
  // The first durian to get here is refused and sets the flag, which leaves the offer to
  // UnlockFinalFruit_OnEndBigFly.
  if (type == kDurian && !std::exchange(playedPipleAni, true)) return false;
  if (const int smallest = SmallestFruitCanBeUnlock(); static_cast<int>(type) < smallest) {
    Log::Info("{}<{}  小于最小限度，不解锁", static_cast<int>(type), smallest);
    return false;
  }
  const int amount = SaveFileUnlockFruit::GetAmountFromUnlockFruit(UnlockedSoFar(), type);
  // The record may not show a fresh report yet, so the values already sent are remembered to keep
  // a kind from being reported twice.
  if (amount == 0 || std::ranges::count(sendedAmount, amount) > 0) return false;
  sendedAmount.push_back(amount);
  ReportUnlock(amount);
  return true;
}

void UnlockFruitMgr::Offer(FruitSeriesType type) {
  curUnlockType = type;
  RewardItem_UnlockFruit offer;
  offer.fruitType = type;
  offer.ShowVideoPop();
  // The offer may have been refused, and only a popup's close would end the pause.
  if (FruitManager::PopUp()) GameManager::Instance().m_FruitManager->StopAll();
}

}  // namespace kalvora
