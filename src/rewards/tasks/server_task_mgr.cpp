/*
 * Requests the waits of both tasks and passes a reply on to TaskMgr. When ServerMgr::IsUseAnd() is
 * false, Post answers itself at once with sample data; otherwise it only makes the call, and the
 * reply arrives later. PostOnCoinReward repeats the request after a task's reward, and the one
 * reply then renews both waits.
 */
#include "rewards/tasks/server_task_mgr.hpp"

#include "core/interface_scene_const.hpp"
#include "core/json_helper.hpp"
#include "core/util/u_string.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/tasks/task_mgr.hpp"
#include "rewards/tasks/task_mgr_fly_bubble.hpp"
#include "rewards/tasks/task_mgr_watch_ad.hpp"

namespace kalvora::ServerTaskMgr {
namespace {

// A reward whose tag matches none of these leads to no new request.
constexpr std::string_view kTaskRewardScenes[] = {
    InterfaceSceneConst::interfaceSceneCoinRewardWatchAdVideoPopup,
    InterfaceSceneConst::interfaceSceneCoinRewardWatchAd,
    InterfaceSceneConst::interfaceSceneCoinRewardWatchAdDoubleVideoPopup,
    InterfaceSceneConst::interfaceSceneCoinRewardSuspendCoinVideoPopup,
    InterfaceSceneConst::interfaceSceneCoinRewardSuspendCoin,
    InterfaceSceneConst::interfaceSceneCoinRewardSuspendCoinDoubleVideoPopup};

}  // namespace

void Post() {
  if (!ServerMgr::IsUseAnd()) return OnReceive(JsonHelper::ToJson(EditorData()));
  ServerMgr::JavaObj().Call("taskInfo");
}

void OnReceive(const std::string& json) {
  // Without a TaskMgr the reply is dropped.
  if (TaskMgr* tasks = TaskMgr::Ins()) tasks->TaskInfoFinish(json);
}

void PostOnCoinReward(const PremData& reply) {
  // With both tasks switched off, their managers would not use the waits.
  if (!TaskMgr_FlyBubble::IsUse() && !TaskMgr_WatchAd::IsUse()) return;
  Log::Error("{}", reply.sceneParams);
  if (W::U_String::IsHaveSameString(reply.sceneParams, kTaskRewardScenes)) Post();
}

TaskListData EditorData() {
  // Short waits: the bubble is due after 9 seconds and the box after 5.
  return {.suspend_coin = {.countdown = 9}, .watch_ad = {.countdown = 5}};
}

std::string SampleRewardJson(std::string_view scene) {
  PremData reply = ServerCoinRewardMgr::SampleReply();
  reply.has_next = 0;
  reply.sceneParams = scene;
  return JsonHelper::ToJson(reply);
}

}  // namespace kalvora::ServerTaskMgr
