#include "app/game.hpp"

namespace kalvora {
namespace {

constexpr char kScene[] = "Game";

}  // namespace

void RegisterGame() {
  // One line for each folder, lowest first.
}

void LaunchGame(App& app) {
  RegisterGame();
  app.Launch(kScene);
}

}  // namespace kalvora
