/*
 * Builds the SDK manager's node from its template, names it, keeps it through scene changes, and
 * then sets 60 frames a second.
 */
#include "sdk/startup/vantor_initialize_settings.hpp"

#include "engine/app/application.hpp"
#include "engine/templates/template.hpp"

namespace kalvora::VantorInitializeSettings {

void Initialize() {
  constexpr int kFramesPerSecond = 60;
  Node& manager = Instantiate("Vantor/VantorManager");
  manager.SetName("VantorManager");
  manager.KeepAcrossScenes();
  Application::SetTargetFrameRate(kFramesPerSecond);
}

}  // namespace kalvora::VantorInitializeSettings
