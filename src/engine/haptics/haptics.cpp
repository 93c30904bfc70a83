/*
 * Plays a pattern as a few timed rumbles picked from one table. Play cancels what is still
 * waiting, rumbles at once for a pulse that starts at 0 and sets timers for the later ones, which
 * are kept in the App's state so that Stop can find them.
 */
#include "engine/haptics/haptics.hpp"

#include <vector>

#include "engine/app/device.hpp"
#include "engine/base/app_state.hpp"
#include "engine/time/timer.hpp"

namespace kalvora::Haptics {
namespace {

struct Pulse {
  HapticPattern pattern;
  float startSeconds;
  float strength;
  float seconds;
};

using enum HapticPattern;

// Within a pattern each pulse ends before the next starts: Failure rumbles from 0 to 0.06, 0.12 to
// 0.18 and 0.24 to 0.36 seconds.
constexpr Pulse kPulses[] = {
    {Selection, 0, 0.3f, 0.02f},
    // Rising,
    {Success, 0, 0.4f, 0.04f},
    {Success, 0.1f, 0.8f, 0.08f},
    // falling,
    {Warning, 0, 0.8f, 0.1f},
    {Warning, 0.2f, 0.5f, 0.05f},
    // and stuttering.
    {Failure, 0, 0.6f, 0.06f},
    {Failure, 0.12f, 0.6f, 0.06f},
    {Failure, 0.24f, 1, 0.12f},
    {LightImpact, 0, 0.3f, 0.04f},
    {MediumImpact, 0, 0.6f, 0.08f},
    {HeavyImpact, 0, 1, 0.16f},
};

struct Pending {
  std::vector<Timer> pulses;
};

}  // namespace

bool IsSupported() { return CurrentDevice().CanRumble(); }

void Play(HapticPattern pattern) {
  if (!IsSupported()) return;
  Stop();
  // None has no pulses, so playing it just stops the last pattern.
  for (const Pulse& pulse : kPulses) {
    if (pulse.pattern != pattern) continue;
    // The lambda holds a reference to the table's own entry, which outlives the timers; a
    // reference to a local copy would dangle.
    const Action rumble{AppOwner(),
                        [&pulse] { CurrentDevice().Rumble(pulse.strength, pulse.seconds); }};
    if (pulse.startSeconds == 0) {
      rumble();
    } else {
      AppState<Pending>().pulses.push_back(Timer::After(pulse.startSeconds, rumble));
    }
  }
}

// Cancels pulses that are still to come. A rumble already handed to the device is not cut short.
void Stop() {
  for (Timer& timer : std::exchange(AppState<Pending>().pulses, {})) timer.Cancel();
}

}  // namespace kalvora::Haptics
