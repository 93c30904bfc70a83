// A task's wait. It is counted in seconds of game time for the display, and its end is also noted
// on the wall clock, as the server will see it.
#pragma once

#include <cstdint>

#include "engine/time/timer.hpp"

namespace kalvora {

class TaskCountdown {
 public:
  // Replaces a running wait. `tick` hears the seconds left once a second, for the last time at 0.
  // Its owner must also own this object.
  void Start(int seconds, Callback<int> tick);
  void Cancel();

  int SecondsLeft() const { return secondsLeft_; }
  std::int64_t EndsAt() const { return endsAt_; }

 private:
  Timer timerCountDown;
  int secondsLeft_ = 0;
  std::int64_t endsAt_ = 0;  // Unix seconds.
};

}  // namespace kalvora
