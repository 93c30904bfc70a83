// Asks the server how long the tasks have to wait. The first reply of a run is not asked for, and
// none passes through the receiver of the other replies: the host sends them to TaskMgr's node.
#pragma once

#include <string>
#include <string_view>

#include "rewards/server/prem_data.hpp"
#include "rewards/tasks/task_list_data.hpp"

namespace kalvora::ServerTaskMgr {

void Post();
void OnReceive(const std::string& json);

// Asks anew if the reward was a task's, which its scene tag tells.
void PostOnCoinReward(const PremData& reply);

// Samples: the task reply, and the text of a task's coin reward with that scene tag.
TaskListData EditorData();
std::string SampleRewardJson(std::string_view scene);

}  // namespace kalvora::ServerTaskMgr
