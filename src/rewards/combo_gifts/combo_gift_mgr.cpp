/*
 * Turns the end of a combo into a request to the server for a coin reward. Start subscribes to the
 * combo's event if the switch is on, OnFlowerHide goes through the conditions, and AskServer posts
 * and holds further requests back while it waits. The switch and the cool-down are in the App's
 * state, whereas the waiting flag and its timer belong to this scene object.
 */
#include "rewards/combo_gifts/combo_gift_mgr.hpp"

#include "board/combo/combo_manager.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "core/json_helper.hpp"
#include "rewards/combo_gifts/gift_cool_down.hpp"
#include "rewards/merge_rewards.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr VantorOnlineParam configInterval{"combo_snap", "5"};

struct ComboGiftState {
  bool isUse = false;
  GiftCoolDown coolDown;
};

}  // namespace

bool& ComboGiftMgr::isUse() { return AppState<ComboGiftState>().isUse; }

bool ComboGiftMgr::isInCD() { return AppState<ComboGiftState>().coolDown.isInCD; }

int ComboGiftMgr::ConfigInterval() {
  return VantorUtils::OnlineParametersIntByAppStart(configInterval);
}

std::string ComboGiftMgr::EditorJson() {
  PremData reply = ServerCoinRewardMgr::SampleReply();
  reply.random.clear();
  reply.reward_type = PremData::kComboReward;
  return JsonHelper::ToJson(reply);
}

void ComboGiftMgr::StartTimer() { AppState<ComboGiftState>().coolDown.Start(); }

void ComboGiftMgr::CancelTimer_CloseWindow() { AppState<ComboGiftState>().coolDown.CancelTimer(); }

void ComboGiftMgr::Start() {
  if (isUse()) ComboManager::Ins()->EventOnFlowerHide.Subscribe(this, &ComboGiftMgr::OnFlowerHide);
}

// The first condition that fails ends the check. Nothing is queued, so a combo that ends during
// the cool-down or the wait brings no request later.
void ComboGiftMgr::OnFlowerHide() {
  if (!MergeRewards::AreAllowed()) return;
  if (!GameDataManager::Instance().OnlineEarningSwitch.value()) {
    return Log::Info("没有网赚，不进行【comboGift】检测     {}", ConfigInterval());
  }
  if (isInCD()) return Log::Info("在cd里，不进行【comboGift】检测     {}", ConfigInterval());
  if (RewardMgr::isInGuide()) return Log::Info("在新手引导里，不进行【comboGift】检测");
  if (UnlockFruitMgr::IsOfferOpen()) return Log::Info("有新水果解锁，不进行【comboGift】检测");
  if (isWaitingServer) return Log::Error("上一个请求服务器还没返回，，不进行【comboGift】检测");
  AskServer();
}

void ComboGiftMgr::AskServer() {
  Log::Info("combo 连消 coinRewardi请求");
  isWaitingServer = true;
  // Stops the timer of an earlier wait, which could otherwise clear the flag in the middle of this
  // one.
  CancelTimer_WaitServer();
  // Ends the wait even if no reply comes, so a lost request cannot block the gift for good. With
  // the default of 5, a combo can ask again after five seconds.
  timerWaitServerReback = Timer::After(static_cast<float>(ConfigInterval()),
                                       {this, [this] { isWaitingServer = false; }});
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::combo, "", 0, "", 0, 0,
                            InterfaceSceneConst::interfaceSceneCoinReward_combo);
}

}  // namespace kalvora
