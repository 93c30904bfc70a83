/*
 * Builds routines that wait for frames, fixed steps or seconds and then call back, or that report
 * progress on the way. The plain waits by count share AfterWaits, while the lerps and the
 * real-time progress share Drive, which differs for each by its kind of wait, its clock and the
 * value it ends on. The seconds wait with progress and the two timers have loops of their own,
 * because they report differently. Callbacks are moved into the routine, which keeps them until it
 * ends.
 */
#include "core/delayed_call_extensions.hpp"

#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"

// A callback may stop the routine that calls it. The routine then runs on until its next wait,
// so each asks whether it was stopped before it calls anything further.

namespace kalvora::DelayedCallExtensions {
namespace {

// Sums of frame times carry rounding errors, so a time that falls short by no more than the
// tolerance counts as reached and does not cost another frame.
bool HasPassed(double elapsed, float seconds) { return elapsed + Time::kTolerance >= seconds; }

template <class Wait>
Routine AfterWaits(int count, Done action) {
  for (int i = 0; i < count; ++i) co_await Wait{};
  action();
}

// Reports the elapsed time in units of which the whole duration has `end`. `clock` is asked after
// each wait for the time since the last.
template <class Wait>
Routine Drive(float duration, float end, std::function<double()> clock, Progress progress,
              Done done) {
  clock();  // The time between building the routine and starting it does not count.
  progress(0);
  for (double elapsed = 0;;) {
    co_await Wait{};
    elapsed += clock();
    // Leaving before the report keeps the last value for the line after the loop, so it comes once
    // and exact. With a duration of 1 and frames of 0.4 the reports are 0, 0.4, 0.8 and 1. A
    // duration of 0 leaves here too, before the division.
    if (HasPassed(elapsed, duration)) break;
    progress(static_cast<float>(elapsed / duration) * end);
  }
  progress(end);
  co_await IfStillRunning{};
  done();
}

std::function<double()> RealClock() {
  // Each clock keeps its own last reading, the first taken when the clock is made. A call returns
  // the time since that reading and replaces it.
  return [last = Time::RealNow()]() mutable {
    return Time::RealNow() - std::exchange(last, Time::RealNow());
  };
}

}  // namespace

Routine DoCallWaitForOneFrame(Done action) { return DoCallWaitForFrame(1, std::move(action)); }

Routine DoCallWaitForFrame(int frameCount, Done action) {
  return AfterWaits<NextFrame>(frameCount, std::move(action));
}

Routine DoCallWaitForOneFixedStep(Done action) {
  return DoCallWaitForFixedSteps(1, std::move(action));
}

Routine DoCallWaitForFixedSteps(int frameCount, Done action) {
  return AfterWaits<FixedStep>(frameCount, std::move(action));
}

Routine DoCallWaitForSeconds(float seconds, Done action) {
  co_await Seconds{seconds};
  action();
}

Routine DoCallWaitForSeconds(float seconds, Progress progress, Done done) {
  progress(0);
  double elapsed = 0;
  do {
    co_await NextFrame{};
    elapsed += Time::Delta();
    // Unlike Drive, this reports the time as it is, past the end too: for 1 second and frames of
    // 0.4 the last report is about 1.2, not 1.
    progress(static_cast<float>(elapsed));
  } while (!HasPassed(elapsed, seconds));
  co_await IfStillRunning{};
  done();
}

Routine DoCallWaitForRealTimeSeconds(float seconds, Done done) {
  return DoCallWaitForRealTimeSeconds(seconds, ActionExtensions::EmptyActionFloat, std::move(done));
}

Routine DoCallWaitForRealTimeSeconds(float seconds, Progress progress, Done done) {
  // The end equals the duration, so the fraction of time passed is scaled back to seconds.
  return Drive<NextFrame>(seconds, seconds, RealClock(), std::move(progress), std::move(done));
}

Routine DoCallLerp(float duration, Progress progress, Done done) {
  return Drive<NextFrame>(duration, 1, Time::Delta, std::move(progress), std::move(done));
}

Routine DoCallLerpSmooth(float duration, Progress progress, Done done) {
  return Drive<NextFrame>(duration, 1, Time::SmoothDelta, std::move(progress), std::move(done));
}

Routine DoCallLerpRealtime(float duration, Progress progress, Done done) {
  return Drive<NextFrame>(duration, 1, RealClock(), std::move(progress), std::move(done));
}

Routine DoCallFixedLerp(float duration, Progress progress, Done done) {
  return Drive<FixedStep>(duration, 1, Time::FixedDelta, std::move(progress), std::move(done));
}

Routine DoCallFixedLerpRealTime(float duration, Progress progress, Done done) {
  return Drive<FixedStep>(duration, 1, Time::FixedUnscaledDelta, std::move(progress),
                          std::move(done));
}

Routine DoCallTimer(float seconds, float interval, Tick tick, Done done) {
  return DoCallTimer(seconds, 0, interval, std::move(tick), std::move(done));
}

Routine DoCallTimer(float seconds, float firstTime, float interval, Tick tick, Done done) {
  double elapsed = 0;
  double accumulator = firstTime;
  int counter = 1;
  do {
    co_await NextFrame{};
    elapsed += Time::Delta();
    accumulator += Time::Delta();
    // Without an interval the ticks of one frame would never end.
    for (; interval > 0 && HasPassed(accumulator, interval); accumulator -= interval) {
      tick(++counter);
      // This check also covers `done` below, since a tick is the one callback that can stop the
      // routine after the wait.
      co_await IfStillRunning{};
    }
  } while (!HasPassed(elapsed, seconds));
  done();
}

Routine DoCallTimerRealtime(float seconds, float interval, Tick tick, Done done) {
  const double start = Time::RealNow();
  int number = 1;
  tick(number);
  do {
    co_await NextFrame{};
    // Counted from the start rather than summed, so a long frame skips numbers: with an interval
    // of 1, a jump from 0.5 to 2.5 seconds ticks 3 and never 2.
    const double intervals = (Time::RealNow() - start + Time::kTolerance) / interval;
    const int next = SaturatingCast<int>(intervals + 1);
    if (std::exchange(number, next) != next) tick(number);
  } while (!HasPassed(Time::RealNow() - start, seconds));
  co_await IfStillRunning{};
  done();
}

}  // namespace kalvora::DelayedCallExtensions
