// The App's clocks, in seconds. All of them move once a frame.
#pragma once

#include <cstdint>

namespace kalvora::Time {

constexpr float kDefaultFixedDelta = 1.0f / 60;

// A longer frame counts as this long, so that a stall does not make the game leap.
constexpr float kMaxDelta = 0.1f;

// Frame lengths do not add up exactly: a wait this close to its end is over.
constexpr double kTolerance = 1e-5;

// Game time since launch, and this frame's share of it. Both follow the time scale.
double Now();
float Delta();
// Delta, averaged over the last few frames.
float SmoothDelta();
float UnscaledDelta();
// Time since launch, neither scaled nor clamped.
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// The length of a physics step in game time, and in real time.
float FixedDelta();
float FixedUnscaledDelta();
void SetFixedDelta(float seconds);

// The wall clock: seconds since 1970, UTC.
double UnixNow();
std::int64_t UnixSeconds();
// What to add to the wall clock to get the device's local time.
int UtcOffsetSeconds();

// For the frame loop: begins a frame, then hands out the fixed steps that are due in it.
void BeginFrame(double realSeconds);
bool TakeFixedStep();

}  // namespace kalvora::Time
