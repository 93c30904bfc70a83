#include "sandbox/tasks.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/time/timer.hpp"
#include "sandbox/coin_rewards.hpp"
#include "sandbox/session.hpp"

namespace kalvora::sandbox {
namespace {

constexpr char kTaskNode[] = "TaskMgr";
constexpr float kRestartCheckSeconds = 1;

struct Task {
  std::string event;  // Of its coin reward, and its key in the task reply.
  TaskSettings settings;
  double dueAt = 0;  // Unix seconds.

  void BeginWait() { dueAt = Time::UnixNow() + settings.waitSeconds; }

  int Countdown() const {
    return std::max(0, SaturatingCast<int>(std::ceil(dueAt - Time::UnixNow() - Time::kTolerance)));
  }

  std::optional<Prize> Pay() {
    if (Countdown() > 0) return std::nullopt;
    BeginWait();
    // The claim has no tag, and only this one makes the game ask for the new wait.
    return Prize{.coins = settings.coins, .scene = "coinReward_" + event + "_video"};
  }
};

struct TaskServer {
  Session& session;
  std::array<Task, 2> tasks;
  Ref<Node> listener;  // The node that has had the last reply.

  void SendReply() {
    Json reply = Json::object();
    for (const Task& task : tasks) reply[task.event] = {{"on", 1}, {"countdown", task.Countdown()}};
    listener = Scene::Find(kTaskNode);
    session.Reply("TaskInfoFinish", WriteJson(reply), kTaskNode);
  }

  // A new round's scene knows nothing of the tasks and never asks.
  void RemindNewScene() {
    if (!listener && Scene::Find(kTaskNode)) SendReply();
  }
};

}  // namespace

void ServeTasks(Session& session) {
  const auto server = std::make_shared<TaskServer>(
      TaskServer{.session = session,
                 .tasks = {Task{"suspend_coin", session.settings.bubbleTask},
                           Task{"watch_ad", session.settings.boxTask}}});
  for (Task& task : server->tasks) {
    PayEvent(session, task.event, [server, &task](const Claim&) { return task.Pay(); });
  }
  session.OnCommand("taskInfo", [server](const Request&) { server->SendReply(); });
  session.OnCommand("enterMainPage", [server](const Request&) {
    for (Task& task : server->tasks) task.BeginWait();
    server->SendReply();
    Timer::Every(kRestartCheckSeconds, {&server->session, [server] { server->RemindNewScene(); }});
  });
}

}  // namespace kalvora::sandbox
