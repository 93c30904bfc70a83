/*
 * Passes a pattern to the haptics only if the device supports it and the player's stored switch is
 * on. OnCreate asks the device and keeps the answer in app state, where the static functions can
 * read it without an instance.
 */
#include "ui/audio/vibration_controller.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/prefs.hpp"
#include "ui/audio/resource_singleton.hpp"

namespace kalvora {
namespace {

constexpr char VibrationsEnabledStr[] = "VibrationsEnabled";

struct Statics {
  bool supportsVibrations = true;
};

}  // namespace

VibrationController& VibrationController::Instance() {
  return ResourceSingleton<VibrationController>("VibrationManager");
}

bool VibrationController::VibrationsEnabled() {
  return Prefs::GetInt(VibrationsEnabledStr, 1) == 1;
}

void VibrationController::SetVibrationsEnabled(bool enabled) {
  Prefs::SetInt(VibrationsEnabledStr, enabled ? 1 : 0);
}

bool& VibrationController::supportsVibrations() { return AppState<Statics>().supportsVibrations; }

void VibrationController::toggleVibrations(bool enable) {
  // Repeating the present value neither writes to Prefs nor vibrates.
  if (enable == VibrationsEnabled()) return;
  SetVibrationsEnabled(enable);
  if (enable) Haptics::Play(HapticPattern::Success);
}

void VibrationController::playVibration(HapticPattern pattern) {
  if (!supportsVibrations() || !VibrationsEnabled()) return;
  Haptics::Play(pattern);
  Log::Info("bofang");
}

void VibrationController::OnCreate() { supportsVibrations() = Haptics::IsSupported(); }

// Ends a vibration still running when the component is switched off.
void VibrationController::OnDisable() { Haptics::Stop(); }

}  // namespace kalvora
