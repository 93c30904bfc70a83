// Runs a callback later, or drives one over time, as a routine of a component; it stops as that
// component's routines do, and nothing further is called then.
//
// Each `Call...` starts its routine on the component. Its twin `DoCall...` only builds it.
#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace kalvora {

namespace ActionExtensions {

inline void EmptyAction() {}
inline void EmptyActionFloat(float) {}
inline void EmptyActionBool(bool) {}

}  // namespace ActionExtensions

namespace DelayedCallExtensions {

using Done = std::function<void()>;
using Progress = std::function<void(float)>;
using Tick = std::function<void(int)>;
using ActionExtensions::EmptyAction;

// A count of 0 or less calls at once.
Routine DoCallWaitForOneFrame(Done action);
Routine DoCallWaitForFrame(int frameCount, Done action);
Routine DoCallWaitForOneFixedStep(Done action);
Routine DoCallWaitForFixedSteps(int frameCount, Done action);

// Progress is in seconds.
Routine DoCallWaitForSeconds(float seconds, Done action);
Routine DoCallWaitForSeconds(float seconds, Progress progress, Done done);
Routine DoCallWaitForRealTimeSeconds(float seconds, Done done);
Routine DoCallWaitForRealTimeSeconds(float seconds, Progress progress, Done done);

// Progress sees 0 at once, then rising values below 1, and at the end exactly 1.
Routine DoCallLerp(float duration, Progress progress, Done done = EmptyAction);
Routine DoCallLerpSmooth(float duration, Progress progress, Done done = EmptyAction);
Routine DoCallLerpRealtime(float duration, Progress progress, Done done = EmptyAction);
Routine DoCallFixedLerp(float duration, Progress progress, Done done = EmptyAction);
Routine DoCallFixedLerpRealTime(float duration, Progress progress, Done done = EmptyAction);

// Ticks 2, 3, 4... as each interval passes; `firstTime` of the first has passed already.
Routine DoCallTimer(float seconds, float interval, Tick tick, Done done = EmptyAction);
Routine DoCallTimer(float seconds, float firstTime, float interval, Tick tick,
                    Done done = EmptyAction);
// Ticks 1 at once, then the number of whole intervals plus 1 whenever that changes.
Routine DoCallTimerRealtime(float seconds, float interval, Tick tick, Done done);

#define KALVORA_STARTING_TWIN(Name)                                       \
  template <class... Args>                                                \
  RoutineHandle Name(Component& component, Args&&... args) {              \
    return component.StartRoutine(Do##Name(std::forward<Args>(args)...)); \
  }
KALVORA_STARTING_TWIN(CallWaitForOneFrame)
KALVORA_STARTING_TWIN(CallWaitForFrame)
KALVORA_STARTING_TWIN(CallWaitForOneFixedStep)
KALVORA_STARTING_TWIN(CallWaitForFixedSteps)
KALVORA_STARTING_TWIN(CallWaitForSeconds)
KALVORA_STARTING_TWIN(CallWaitForRealTimeSeconds)
KALVORA_STARTING_TWIN(CallLerp)
KALVORA_STARTING_TWIN(CallLerpSmooth)
KALVORA_STARTING_TWIN(CallLerpRealtime)
KALVORA_STARTING_TWIN(CallFixedLerp)
KALVORA_STARTING_TWIN(CallFixedLerpRealTime)
KALVORA_STARTING_TWIN(CallTimer)
KALVORA_STARTING_TWIN(CallTimerRealtime)
#undef KALVORA_STARTING_TWIN

// Does nothing with a handle that was never started.
inline void SafeStopRoutine(Component&, const RoutineHandle& routine) { routine.Stop(); }

}  // namespace DelayedCallExtensions
}  // namespace kalvora
