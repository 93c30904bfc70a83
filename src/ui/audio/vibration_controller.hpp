// The game's haptics, and the player's switch for them. It is made on first use from the resource
// "VibrationManager" and survives scene loads.
#pragma once

#include "engine/haptics/haptics.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class VibrationController : public Component {
 public:
  static VibrationController& Instance();

  // The stored switch, on by default.
  static bool VibrationsEnabled();
  static void SetVibrationsEnabled(bool enabled);

  // Whether the device can vibrate; true until the component has been created.
  static bool& supportsVibrations();

  // Changes the switch. Switching it on answers with a vibration.
  static void toggleVibrations(bool enable);

  void playVibration(HapticPattern pattern);

 private:
  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace kalvora
