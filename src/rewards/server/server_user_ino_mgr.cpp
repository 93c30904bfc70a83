/*
 * Turns each user-info reply into game state. OnReceive reads the text, stores it in dataUserInfo,
 * raises EventOnRefresh, copies the values into the data hub, sets the two account flags and
 * raises OnRefrahFinishAction last. Without the Java side, Post builds a sample reply from the
 * stored info and sends it down the same path.
 */
#include "rewards/server/server_user_ino_mgr.hpp"

#include "core/crypto_prefs.hpp"
#include "core/data_user.hpp"
#include "core/dev_config.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_reply.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "ui/loading/loading_pop_up.hpp"

namespace kalvora {
namespace {

// Bits of UseInfo::flag.
constexpr int kNewcomerGiftBit = 3;
constexpr int kStarReviewBit = 7;

struct Events {
  Event<const UseInfo&> refreshed;
  Event<const std::string&> applied;
};

// While the cash economy is hidden, the board keeps its own count.
void ApplyDurians(GameDataManager& hub, const UseInfo& info) {
  // Both conditions must hold before the server's count replaces the stored one. The hub is
  // refreshed from DataUser either way.
  if (!DataUser::IsDontShowEarn() && hub.OnlineEarningSwitch.value()) {
    DataUser::SetCountMaxFruit(info.durian);
  }
  hub.maxFruitNumber.SetValue(DataUser::CountMaxFruit());
}

// More coins may have brought a cash-out within reach.
void ApplyCoins(GameDataManager& hub, const UseInfo& info) {
  // Compared before SetValue overwrites the old balance. From 100 coins, a reply of 150 asks for
  // the goods, one of 100 or 80 does not.
  if (hub.coinNumber.value() < info.coin) {
    QueryCashOutGoods(InterfaceSceneConst::interfaceSceneQueryGoodsIsWithDraw);
  }
  hub.coinNumber.SetValue(info.coin);
}

// The target only ever rises.
void ApplySlotTarget(GameDataManager& hub, const UseInfo& info) {
  if (ServerMgr::IsUseTest() || hub.slotProgressMax.value() >= info.next_slots_score) return;
  // The old maximum is kept before it is replaced: with 5 in the hub and 8 in the reply,
  // slotProgressLastMax becomes 5 and slotProgressMax 8.
  hub.slotProgressLastMax.SetValue(hub.slotProgressMax.value());
  hub.slotProgressMax.SetValue(info.next_slots_score);
}

void ApplyGoods(GameDataManager& hub, const UseInfo& info) {
  // The coins still missing: a price of 1000 against 800 coins gives 200, against 1200 gives -200.
  // Subtracting in double avoids an int overflow before the cast.
  hub.GetAnotherCoin.SetValue(
      SaturatingCast<int>(static_cast<double>(info.goods.coin) - info.coin));
  hub.NextNeedCoin.SetValue(info.goods.coin);
  hub.UpdatePR(info.cash, info.goods.cash);
  hub.PRSymbol.SetValue(info.goods.symbol);
  const bool guideWasShown = CryptoPrefs::GetInt("draw_guide") == 1;
  // A guide already shown sets false, one newly due sets true, and otherwise the hub keeps its
  // value.
  if (guideWasShown || info.draw_guide == 1) hub.firstAchievement.SetValue(!guideWasShown);
  hub.RP.SetValue(info.goods.name);
}

void TellLoadingScreen() {
  using PopUpUI::LoadingPopUp;
  LoadingPopUp::loadinfofinsh() = true;
  if (LoadingPopUp* screen = LoadingPopUp::instance()) screen->CheckOnLoadCompleted();
}

}  // namespace

Event<const UseInfo&>& ServerUserInoMgr::EventOnRefresh() { return AppState<Events>().refreshed; }

Event<const std::string&>& ServerUserInoMgr::OnRefrahFinishAction() {
  return AppState<Events>().applied;
}

void ServerUserInoMgr::Post(std::string_view scene) {
  if (ServerMgr::IsUseAnd()) return ServerMgr::JavaObj().Call("queryUserInfo", scene);
  Ins()->EditorReback();
}

void ServerUserInoMgr::OnReceive(const std::string& json) {
  Log::Info("OnRefrah{}", json);
  const auto info = ReadReply<UseInfo>(json, SDKInterfaceCallBackConst::queryUserInfo_Finish);
  ServerUserInoMgr* manager = Ins();
  // An unreadable reply, or one that comes while there is no manager, leaves the last good info in
  // place and raises no event.
  if (!info || !manager) return;
  manager->dataUserInfo = info;
  EventOnRefresh()(*info);

  GameDataManager& hub = GameDataManager::Instance();
  ApplyDurians(hub, *info);
  ApplyCoins(hub, *info);
  ApplySlotTarget(hub, *info);
  ApplyGoods(hub, *info);
  // A flag of 136 (128 + 8) sets both, a flag of 8 only the gift.
  manager->Flag_StarReviewED = IsThirdBitOne(info->flag, kStarReviewBit);
  manager->Flag_NewerGiftReceiveEd = IsThirdBitOne(info->flag, kNewcomerGiftBit);

  TellLoadingScreen();
  OnRefrahFinishAction()(json);
}

UseInfo* ServerUserInoMgr::UserInfo() {
  ServerUserInoMgr* manager = Ins();
  // Points into the manager's own optional, so the next good reply overwrites what the caller
  // sees.
  return manager && manager->dataUserInfo ? &*manager->dataUserInfo : nullptr;
}

bool ServerUserInoMgr::IsThirdBitOne(int n, int num) {
  // The mask keeps the shift count within 0 to 31; a num of 35 reads bit 3.
  const int bit = (n >> (num & 31)) & 1;
  Log::Info("IsThirdBitOne {}", bit);
  return bit == 1;
}

void ServerUserInoMgr::EditorInit() {
  constexpr int kBlockedSeconds = 100;
  dataUserInfo = UseInfo{
      .coin = 20000,
      .durian = 2,
      .launch_country = "BR",
      .next_slots_score = 5,
      .draw_guide = 1,
      .cash = "1.371",
      .decimals = 3,
      .unlock_fruit = 32,
      .goods = {.name = "", .cash = "1000", .symbol = "RP"},
      .block_ad_stamp = DevConfig::Ins().isInAdBlocking ? Time::UnixSeconds() + kBlockedSeconds : 0,
  };
}

void ServerUserInoMgr::EditorReback() {
  // After EditorInit the first call turns 20000 coins into 20200 and "1.371" into "1.3711".
  // Without stored info it starts from a default UseInfo.
  UseInfo next = dataUserInfo.value_or(UseInfo{});
  next.coin += 200;
  next.cash += "1";
  OnReceive(JsonHelper::ToJson(next));
}

}  // namespace kalvora
