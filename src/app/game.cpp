#include "app/game.hpp"

#include "sdk/registration.hpp"
#include "sdk/startup/vantor_initialize_settings.hpp"

namespace kalvora {
namespace {

constexpr char kScene[] = "Game";

}  // namespace

void RegisterGame() {
  // One line for each folder, lowest first.
  RegisterSdk();
}

void LaunchGame(App& app) {
  RegisterGame();
  app.Launch(kScene, VantorInitializeSettings::Initialize);
}

}  // namespace kalvora
