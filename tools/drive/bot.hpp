// Plays the board through the pointer, as a player would: for tuning the fruit tables, for
// benchmarks and for long runs. It has its own random numbers.
#pragma once

#include <array>
#include <cstdint>

#include "drive/board_state.hpp"
#include "engine/base/random.hpp"

namespace kalvora {

class Driver;

class Bot {
 public:
  // A careful bot aims for merges, and keeps the pile low with its large fruits to the left.
  enum class Style { random, careful };

  Bot(Driver& driver, Style style, std::uint64_t seed = 1)
      : driver_(driver), style_(style), random_(seed) {}

  // Plays for that long, or until a popup is open. Gives the number of fruits that it dropped.
  int Play(double seconds);

  // Taps its way out of whatever is open, by any controls. False if it is still there after that
  // long. It also stops when one of its taps quits the game.
  bool LeavePopups(double seconds);

 private:
  float ChooseX(const BoardState& board);

  Driver& driver_;
  Style style_;
  RandomSource random_;
};

constexpr auto EnumNames(Bot::Style) { return std::array{"random", "careful"}; }

// Presses, drags the held fruit to a world x and lets it go, in three frames.
void DropAt(Driver& driver, float worldX);

}  // namespace kalvora
