// The driver's view of the board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"

namespace kalvora {

// The crate's inside, in world units.
constexpr float kCrateHalfWidth = 2.4625f;
constexpr float kCrateFloorY = 3.85f;

struct FruitState {
  int kind = 0;
  Vec2 position;
  float radius = 0;
};

struct BoardState {
  std::vector<std::string> popups;  // Class names, oldest first.
  bool paused = false;
  bool warning = false;
  int score = 0;
  std::optional<FruitState> held;  // None between a drop and the next fruit.
  std::vector<FruitState> fruits;  // The released ones.
};

BoardState ReadBoardState();

// Before the loading screen has gone: makes the player one who has been through the guide.
void SkipGuide();

// Makes a released fruit of kind 0 to 10 at a world position.
void PlaceFruit(int kind, Vec2 position);

}  // namespace kalvora
