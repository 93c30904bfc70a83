// One-shot and looped timers on game time. Unlike a routine, a timer runs on while its owner's
// node is inactive; it dies with the owner of its action.
#pragma once

#include <memory>

#include "engine/base/callback.hpp"

namespace kalvora {

// A handle: copying or dropping it leaves the timer alone. An empty one may be cancelled.
class Timer {
 public:
  // Neither fires before the next frame, and a looped timer fires at most once a frame.
  static Timer After(float seconds, Action action);
  static Timer Every(float seconds, Action action);

  bool IsRunning() const;
  void Cancel();

  // For the frame loop.
  static void FireDue();

 private:
  struct State;
  struct Schedule;

  static Timer Begin(float seconds, bool looped, Action action);

  std::shared_ptr<State> state_;
};

}  // namespace kalvora
