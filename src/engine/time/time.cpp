/*
 * Keeps the clocks in one state for the App. BeginFrame moves them: real time by the whole frame,
 * game time by its clamped and scaled length. The latter also gathers in `unstepped`, from which
 * TakeFixedStep takes one step per call until it returns false.
 */
#include "engine/time/time.hpp"

#include "engine/app/device.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/math.hpp"

namespace kalvora::Time {
namespace {

constexpr float kSmoothing = 0.2f;  // The newest frame's weight in SmoothDelta.
constexpr float kMinFixedDelta = 1e-4f;

struct Clock {
  double now = 0;
  double realNow = 0;
  double unstepped = 0;  // Game time that no fixed step has covered yet.
  float delta = 0;
  float unscaledDelta = 0;
  float smoothDelta = 0;
  float scale = 1;
  float fixedDelta = kDefaultFixedDelta;
  std::int64_t frameCount = 0;
};

Clock& State() { return AppState<Clock>(); }

}  // namespace

double Now() { return State().now; }
float Delta() { return State().delta; }
float SmoothDelta() { return State().smoothDelta; }
float UnscaledDelta() { return State().unscaledDelta; }
double RealNow() { return State().realNow; }
std::int64_t FrameCount() { return State().frameCount; }

float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(scale, 0.0f); }

float FixedDelta() { return State().fixedDelta; }
// At half speed a step of 0.02 lasts 0.04 real seconds. A stopped clock has no such ratio, so the
// plain length stands in.
float FixedUnscaledDelta() { return Scale() > 0 ? FixedDelta() / Scale() : FixedDelta(); }
// The minimum lies above kTolerance; with a step of zero, TakeFixedStep would never return false.
void SetFixedDelta(float seconds) { State().fixedDelta = std::max(seconds, kMinFixedDelta); }

double UnixNow() { return CurrentDevice().UnixNow(); }
std::int64_t UnixSeconds() { return static_cast<std::int64_t>(UnixNow() + kTolerance); }
int UtcOffsetSeconds() { return CurrentDevice().UtcOffsetSeconds(); }

void BeginFrame(double realSeconds) {
  Clock& clock = State();
  clock.realNow += realSeconds;
  clock.unscaledDelta = std::min(static_cast<float>(realSeconds), kMaxDelta);
  clock.delta = clock.unscaledDelta * clock.scale;
  // The first frame counts in full, or the average would have to climb from zero.
  clock.smoothDelta = Lerp(clock.smoothDelta, clock.delta, clock.frameCount == 0 ? 1 : kSmoothing);
  clock.now += clock.delta;
  clock.unstepped += clock.delta;
  ++clock.frameCount;
}

bool TakeFixedStep() {
  Clock& clock = State();
  // The tolerance may leave `unstepped` slightly below zero, which the next frame makes up for.
  if (clock.unstepped + kTolerance < clock.fixedDelta) return false;
  clock.unstepped -= clock.fixedDelta;
  return true;
}

}  // namespace kalvora::Time
