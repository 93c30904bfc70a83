// Short patterns of vibration, on a device that can rumble.
#pragma once

namespace kalvora {

enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None
};

namespace Haptics {

bool IsSupported();

// Replaces what is left of the last pattern.
void Play(HapticPattern pattern);
void Stop();

}  // namespace Haptics
}  // namespace kalvora
