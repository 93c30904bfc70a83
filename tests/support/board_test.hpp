// The fixture for tests that play on the board, with the steps that they share.
#pragma once

#include <functional>
#include <vector>

#include "board/fruit_manager.hpp"
#include "core/game_data_manager.hpp"
#include "drive/bot.hpp"
#include "support/play_test.hpp"

namespace kalvora {

class BoardTest : public PlayTest {
 protected:
  static constexpr float kFloorY = 3.85f;
  static constexpr float kLineY = -2.2f;
  static constexpr float kWallX = 2.4625f;

  // With the cash economy off, so that no offer gets in the way.
  void StartWithoutRewards();

  static FruitManager& Board();
  static GameDataManager& Hub() { return GameDataManager::Instance(); }
  // Of the released fruits, oldest first.
  static std::vector<int> Kinds();

  // A fruit that stays where it is put.
  static Fruit& Pin(int kind, Vec2 position);
  // Two touching fruits of a kind, side by side on the floor around `x`.
  static void PlacePair(int kind, float x = 0);
  // Places a pair and runs until it has merged.
  void Merge(int kind, float x = 0);
  // Removes the released fruits.
  static void ClearPile();
  // Pins a fruit on the warning line and runs until the game-over popup is open.
  void Lose();

  // Runs frames until the condition holds and gives the time that took; fails after `limit`.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 10);
};

// Equal to within a frame and a half.
MATCHER_P(IsAbout, seconds, "") { return std::abs(arg - seconds) < 1.5 * Driver::kFrameSeconds; }

}  // namespace kalvora
