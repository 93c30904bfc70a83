/*
 * Keeps timers in a shared list that FireDue walks once per call. A timer counts as running while
 * it has an action: cancelling or firing a one-shot empties it, and the sweep after the walk drops
 * it.
 */
#include "engine/time/timer.hpp"

#include <algorithm>
#include <vector>

#include "engine/base/app_state.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

struct Timer::State {
  Action action;
  double dueTime;
  std::int64_t startFrame;
  float interval;
  bool looped;
};

struct Timer::Schedule {
  std::vector<std::shared_ptr<State>> timers;
};

Timer Timer::After(float seconds, Action action) {
  return Begin(seconds, false, std::move(action));
}

Timer Timer::Every(float seconds, Action action) { return Begin(seconds, true, std::move(action)); }

Timer Timer::Begin(float seconds, bool looped, Action action) {
  Timer timer;
  timer.state_ = std::make_shared<State>(
      State{std::move(action), Time::Now() + seconds, Time::FrameCount(), seconds, looped});
  AppState<Schedule>().timers.push_back(timer.state_);
  return timer;
}

bool Timer::IsRunning() const { return state_ && state_->action; }

void Timer::Cancel() {
  if (state_) state_->action = nullptr;
}

void Timer::FireDue() {
  auto& timers = AppState<Schedule>().timers;
  const double now = Time::Now();
  // The count is taken first, so timers begun by an action are not visited in this walk.
  for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
    State& timer = *timers[i];
    if (now + Time::kTolerance < timer.dueTime || timer.startFrame == Time::FrameCount()) continue;
    // Due at 1.0 every 0.5 and fired at 1.01, it is next due at 1.5, so lateness does not add up.
    timer.dueTime = std::max(timer.dueTime + timer.interval, now);
    const Action action = timer.looped ? timer.action : std::exchange(timer.action, nullptr);
    action();
  }
  std::erase_if(timers, [](const auto& timer) { return !timer->action; });
}

}  // namespace kalvora
