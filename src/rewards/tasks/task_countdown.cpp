/*
 * Counts a wait down with a timer that ticks each second, while its end on the wall clock stays
 * fixed; Cancel sets both to 0.
 */
#include "rewards/tasks/task_countdown.hpp"

#include "rewards/tasks/task_mgr.hpp"

namespace kalvora {

// The wait must be above 0: from 0 the first tick would report -1, and a listener that waits for 0
// would not hear it.
void TaskCountdown::Start(int seconds, Callback<int> tick) {
  Cancel();
  secondsLeft_ = seconds;
  endsAt_ = TaskMgr::GetTimeStamp() + seconds;
  const auto countOneSecond = [this, tick] {
    // Stopped before the tick is passed on, so that a listener may start a new wait from it. A
    // wait of 3 reports 2, 1 and 0.
    if (--secondsLeft_ <= 0) timerCountDown.Cancel();
    tick(secondsLeft_);
  };
  timerCountDown = Timer::Every(1, {tick.owner(), countOneSecond});
}

void TaskCountdown::Cancel() {
  timerCountDown.Cancel();
  secondsLeft_ = 0;
  endsAt_ = 0;
}

}  // namespace kalvora
