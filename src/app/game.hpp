#pragma once

#include "engine/app/app.hpp"

namespace kalvora {

// Fills the tables through which the folders find each other: component names to classes,
// PopType to popup classes, and host messages to reply handlers.
void RegisterGame();

// Registers the game with the App, starts the SDK layer and loads the board's scene.
void LaunchGame(App& app);

}  // namespace kalvora
