/*
 * Calls the registration of each folder and then launches the scene. The order matters, because
 * the scene's components are looked up by name in the tables that RegisterGame fills.
 */
#include "app/game.hpp"

#include "app/registration.hpp"
#include "board/registration.hpp"
#include "cashout/registration.hpp"
#include "rewards/registration.hpp"
#include "sdk/registration.hpp"
#include "sdk/startup/vantor_initialize_settings.hpp"
#include "ui/registration.hpp"

namespace kalvora {
namespace {

constexpr char kScene[] = "Game";

}  // namespace

void RegisterGame() {
  RegisterSdk();
  RegisterUi();
  RegisterBoard();
  RegisterRewards();
  RegisterCashOut();
  RegisterApp();
}

void LaunchGame(App& app) {
  RegisterGame();
  app.Launch(kScene, VantorInitializeSettings::Initialize);
}

}  // namespace kalvora
