// The task reply: for each of the two tasks, how long the player has to wait.
#pragma once

#include "engine/json/record.hpp"

namespace kalvora {

// The server also sends whether the task is on, which the game does not read (it goes by its online
// switches instead) and so does not check.
struct TaskState {
  int countdown = 0;  // Seconds until the entrance may be used; 0 or less is now.

  void Describe(JsonFields& field) { field("countdown", countdown); }
};

using Suspend_coinData = TaskState;
using Watch_adData = TaskState;

struct TaskListData {
  Suspend_coinData suspend_coin;  // The floating bubble.
  Watch_adData watch_ad;          // The box with the timer.

  void Describe(JsonFields& field) {
    field("suspend_coin", suspend_coin);
    field("watch_ad", watch_ad);
  }
};

}  // namespace kalvora
