/*
 * Splits the server's task reply between the managers of the bubble and the box. A reply enters as
 * a host message through OnMessage or by a direct call to TaskInfoFinish, and both ways share the
 * same parsing. With the developer switch isUseTask on, sample data is also fed in when the main
 * screen reports that it has loaded.
 */
#include "rewards/tasks/task_mgr.hpp"

#include "board/game_manager.hpp"
#include "core/dev_config.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "rewards/server/server_reply.hpp"
#include "rewards/tasks/server_task_mgr.hpp"
#include "rewards/tasks/task_mgr_fly_bubble.hpp"
#include "rewards/tasks/task_mgr_watch_ad.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {

std::int64_t TaskMgr::GetTimeStamp() {
  // Rounds rather than cuts: 100.6 becomes 101.
  return SaturatingCast<std::int64_t>(std::round(Time::UnixNow()));
}

void TaskMgr::TaskInfoFinish(const std::string& json) {
  Log::Info("TaskInfoFinish{}", json);
  const auto reply = ReadReply<TaskListData>(json, SDKInterfaceCallBackConst::taskInfo_Finish);
  // A reply that cannot be read leaves both tasks and their running waits as they are.
  if (!reply) return;
  flyBubbleMgr->OnReceive(reply->suspend_coin);
  adEntranceMgr->OnReceive(reply->watch_ad);
}

bool TaskMgr::OnMessage(const std::string& name, const std::string& payload) {
  // Other messages are turned down with false and change nothing.
  if (name != "TaskInfoFinish") return false;
  TaskInfoFinish(payload);
  return true;
}

void TaskMgr::Bind(Binder& binder) {
  binder.Link("flyBubbleMgr", flyBubbleMgr);
  binder.Link("adEntranceMgr", adEntranceMgr);
}

void TaskMgr::Start() { StartRoutine(ListenForLoad()); }

Routine TaskMgr::ListenForLoad() {
  co_await NextFrame{};  // By then the board has found the main screen.
  GameManager::Instance().m_MainUIManager->OnLoadFinsh.Subscribe(this, &TaskMgr::OnLoad);
}

void TaskMgr::OnLoad() {
  if (DevConfig::Ins().isUseTask) TaskInfoFinish(JsonHelper::ToJson(ServerTaskMgr::EditorData()));
}

}  // namespace kalvora
