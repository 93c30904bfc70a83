/*
 * Carries a coin reward from request to result. Post packs the request into an action, saves it
 * and runs it, which either calls the host or schedules a sample reply. Both kinds of reply come
 * back through OnReceive, which sorts out refusals, settles a pending rebate and then picks a
 * popup by `reward_type`, or asks for the user info if there is nothing to show. The static
 * methods share the saved request, the event and the sample kind through AppState.
 */
#include "rewards/server/server_coin_reward_mgr.hpp"

#include "core/dev_config.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/random.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/timer.hpp"
#include "rewards/combo_gifts/combo_gift_mgr.hpp"
#include "rewards/offers/newer_gift_mgr.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_reply.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "rewards/tasks/server_task_mgr.hpp"
#include "rewards/tasks/task_mgr_fly_bubble.hpp"
#include "rewards/tasks/task_mgr_watch_ad.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "rewards/verification/afs_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using namespace InterfaceSceneConst;
using PopUpUI::VideoPopUP;

constexpr float kShortestSampleDelaySeconds = 0.5f;
constexpr float kLongestSampleDelaySeconds = 1.5f;

struct State {
  Action savedPost;
  Event<const std::string&> finished;
  EnumCoinRewardReback sampleKind = EnumCoinRewardReback::collect;
};

// The server's refusal, as opposed to a request that never reached it.
bool IsServerError(std::string_view json) {
  // Tested on the raw text before any parsing; all three words have to be there.
  return Contains(json, "message") && Contains(json, "code") && Contains(json, "exception_data");
}

bool AnswersRebate(const PremData& reply) {
  return reply.sceneParams == interfaceSceneCoinRewardWithdrawReturnCoin ||
         reply.sceneParams == interfaceSceneCoinRewardNoNeedSeeAdWithdrawReturnCoin;
}

void ShowSuccess(const PremData& reply) {
  PopManager::Ins().Show(PopType::PremPopUPSuccess, {reply});
}

// A slot prize has nothing to do with the offer that may be open.
void CloseAnsweredOffer(const PremData& reply) {
  if (reply.sceneParams != interfaceSceneCoinRewardLuckSlots) VideoPopUP::SetClose();
}

void ShowCoinReward(const PremData& reply) {
  // While an unlock offer is open the reward goes straight to the success popup, even if the
  // server offers more. The early return also leaves the merge interval as it was.
  if (UnlockFruitMgr::IsOfferOpen()) {
    ShowSuccess(reply);
    return CloseAnsweredOffer(reply);
  }
  if (reply.OffersMore()) {
    // The token travels with the new offer, since the server wants it back with the request after
    // the video.
    RewardItem_Compound(reply, reply.random, /*collect=*/false).ShowVideoPop();
  } else {
    CloseAnsweredOffer(reply);
    ShowSuccess(reply);
  }
  GameDataManager::Instance().Compound_Reward_TimeInter.SetValue(reply.interval_time);
}

// A combo reward uses the reward popup in both cases. If there is nothing more to earn it becomes
// a collect offer without a token.
void ShowComboReward(const PremData& reply) {
  const bool more = reply.OffersMore();
  RewardItem_Combo(reply, more ? reply.random : "", /*collect=*/!more).ShowVideoPop();
}

}  // namespace

Action& ServerCoinRewardMgr::actionSavedPost() { return AppState<State>().savedPost; }

Event<const std::string&>& ServerCoinRewardMgr::OnCoinRewardFinsh() {
  return AppState<State>().finished;
}

void ServerCoinRewardMgr::Post(EnumEventIdCoinReward eventId, std::string_view random,
                               double adValue, std::string_view adCurrency, int amount, int extraId,
                               std::string_view scene) {
  // The string views are copied into strings because the saved action can run again long after the
  // caller's text is gone. The other arguments are plain values.
  const auto send = [=, random = std::string(random), adCurrency = std::string(adCurrency),
                     scene = std::string(scene)] {
    // The switch is read when the action runs, so a replay follows its current setting.
    if (!ServerMgr::IsUseAnd()) {
      const float delay = Random().Range(kShortestSampleDelaySeconds, kLongestSampleDelaySeconds);
      // The delay keeps a sample reply asynchronous like the host's, so callers have returned from
      // Post before OnReceive runs.
      Timer::After(delay, {AppOwner(), [=] { EditorReback(eventId, amount); }});
      return;
    }
    ServerMgr::JavaObj().Call("coinReward", NameOf(eventId), random, adValue, adCurrency, amount,
                              extraId, scene);
  };
  // Saved before it is sent, so the request can already be replayed when its reply arrives. Each
  // Post replaces the one before.
  actionSavedPost() = {AppOwner(), send};
  actionSavedPost()();
}

void ServerCoinRewardMgr::OnReceive(const std::string& json) {
  WaitServerReback::Close(EuWaitInterfaceType::coinReward);
  // With this switch on, every reply is treated as a refusal, whatever it says, which brings up
  // the error panel for testing.
  if (DevConfig::Ins().isForceAfs) return OnReceive_Error(ErrorMgr::SampleError());
  if (IsServerError(json)) return OnReceive_Error(json);
  if (VideoPopUP::instance()) AfsMgr::boxTimeType() = EuBoxTimeType::normal;

  auto reply = ReadReply<PremData>(json, SDKInterfaceCallBackConst::coinReward_Finish);
  // ReadReply has already told the player. The rebate is dropped so that later offers are not
  // drawn as if it were still pending.
  if (!reply) return ForgetRebate();
  if (AnswersRebate(*reply)) {
    reply->isWithdrawRebate = true;
    // For one without a video the reward popup has asked already.
    if (reply->sceneParams == interfaceSceneCoinRewardWithdrawReturnCoin) QueryGoodsAfterRebate();
    // This comes before the popups below because VideoPopUP asks for the pending rebate when it
    // chooses between coins and cash. From here on only the flag in the reply marks it as a
    // rebate.
    ForgetRebate();
  }

  if (reply->reward_type == PremData::kCoinReward) {
    ShowCoinReward(*reply);
  } else if (reply->reward_type == PremData::kComboReward) {
    ShowComboReward(*reply);
  } else {
    // Other kinds of reward have no popup, so the new balance is asked for directly.
    ServerUserInoMgr::Post(interfaceSceneQueryUserInfoCoinRewardFinish);
  }
  ServerTaskMgr::PostOnCoinReward(*reply);
  // Listeners get the text as it arrived; the rebate flag set above is only in the parsed record.
  OnCoinRewardFinsh()(json);
}

void ServerCoinRewardMgr::OnReceive_Error(const std::string& json) {
  Log::Error("数据异常        {}", json);
  ErrorMgr::OpenPanel(json);
}

EnumCoinRewardReback ServerCoinRewardMgr::typeCoinRewardReback() {
  return AppState<State>().sampleKind;
}

void ServerCoinRewardMgr::SetRebackAdType(EnumCoinRewardReback type) {
  AppState<State>().sampleKind = type;
}

// `has_next` follows the sample kind, so SetRebackAdType decides whether ShowCoinReward makes a
// further offer or shows the success popup.
PremData ServerCoinRewardMgr::SampleReply() {
  PremData reply;
  reply.amount = Random().Range(500, 1000);
  reply.random = "1";
  reply.reward_type = PremData::kCoinReward;
  reply.interval_time = 8;
  reply.reward_cash = std::to_string(Random().Range(5, 20));
  reply.symbol = "Rp";
  reply.has_next = typeCoinRewardReback() == EnumCoinRewardReback::canDouble ? 1 : 0;
  reply.double_times = 5;
  reply.bonus = "0.5";
  return reply;
}

// Samples enter through OnReceive, so they take the same path as real replies. A level-up changes
// the user info instead, and event ids not listed get no answer.
void ServerCoinRewardMgr::EditorReback(EnumEventIdCoinReward eventId, int amount) {
  using enum EnumEventIdCoinReward;
  switch (eventId) {
    case combo:
      return OnReceive(ComboGiftMgr::EditorJson());
    case newer_gift:
      return OnReceive(NewerGiftMgr::EditorJson());
    case incentive_ad:
      return OnReceive(CompoundTimerBoxMgr::EditorJson());
    case unlock_fruit_ad:
      return OnReceive(UnlockFruitMgr::EditorJson());
    case withdraw_return_coin:
      return OnReceive(SampleRebateReply());
    case watch_ad:
      return OnReceive(TaskMgr_WatchAd::EditorJson());
    case suspend_coin:
      return OnReceive(TaskMgr_FlyBubble::EditorJson());
    case level:
      return Post_LevelUp(amount);
    default:
      return;
  }
}

void ServerCoinRewardMgr::Post_LevelUp(int level) {
  UseInfo* info = ServerUserInoMgr::UserInfo();
  if (!info) return;
  // The level is written into the current user info, which is then fed back as JSON as though the
  // server had sent it. Without user info nothing happens.
  info->level = level;
  ServerUserInoMgr::OnReceive(JsonHelper::ToJson(*info));
}

}  // namespace kalvora
