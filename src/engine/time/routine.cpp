/*
 * Runs coroutines in turns on a shared waiting list. Begin runs a routine to its first wait and
 * lists it if it has not ended. Each wait goes through await_transform, which notes the phase,
 * frame and times to be reached, and Resume steps the routines for which IsDue finds them all
 * reached.
 */
#include "engine/time/routine.hpp"

#include <vector>

#include "engine/base/app_state.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

struct Schedule {
  std::vector<RoutineHandle> waiting;
};

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait_ = {.frame = Time::FrameCount() + 1};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait_ = {.phase = RoutinePhase::EndOfFrame};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(FixedStep) {
  wait_ = {.phase = RoutinePhase::AfterFixedStep};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  // The frame count makes even a wait of zero seconds last until the next frame.
  wait_ = {.frame = Time::FrameCount() + 1, .time = Time::Now() + wait.count};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  wait_ = {.frame = Time::FrameCount() + 1, .realTime = Time::RealNow() + wait.count};
  return {};
}

bool Routine::promise_type::IsDue(RoutinePhase phase) const {
  // Conditions that a wait leaves out are zero and so hold already.
  return phase == wait_.phase && Time::Now() + Time::kTolerance >= wait_.time &&
         Time::RealNow() + Time::kTolerance >= wait_.realTime && Time::FrameCount() >= wait_.frame;
}

RoutineHandle::RoutineHandle(Routine routine) : run_(new Run{std::move(routine)}) {}

bool RoutineHandle::IsRunning() const { return run_ && !run_->stopped; }

void RoutineHandle::Stop() const {
  if (!run_) return;
  const auto run = run_;  // The routine's locals may hold this handle.
  run->stopped = true;
  // A coroutine must not be destroyed while it executes. It is only marked here, and Step destroys
  // it once it suspends.
  if (run->executing) {
    run->routine.coroutine_.promise().stopped_ = true;
  } else {
    run->routine.Reset();
  }
}

void Routines::Begin(const RoutineHandle& handle) {
  Step(*handle.run_);
  if (handle.IsRunning()) AppState<Schedule>().waiting.push_back(handle);
}

void Routines::Resume(RoutinePhase phase) {
  auto& waiting = AppState<Schedule>().waiting;
  // By index, as a routine may start others; those wait for the next round.
  for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
    // A reference to the Run and not to the handle, which moves if a started routine makes the
    // list grow.
    RoutineHandle::Run& run = *waiting[i].run_;
    if (!run.stopped && run.routine.coroutine_.promise().IsDue(phase)) Step(run);
  }
  std::erase_if(waiting, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
}

void Routines::Step(RoutineHandle::Run& run) {
  run.executing = true;
  try {
    run.routine.coroutine_.resume();
  } catch (...) {
    run.stopped = true;
    throw;
  }
  run.executing = false;
  // Keeps a stop that the routine asked for itself during this step.
  run.stopped |= run.routine.coroutine_.done();
  if (run.stopped) run.routine.Reset();
}

}  // namespace kalvora
