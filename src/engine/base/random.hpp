// The App's random source. The same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.hpp"

namespace kalvora {

// A small generator (SplitMix64). Decoration and hosts keep their own, so that they do not shift
// the numbers that the game draws.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  // From `min` up to but not including `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  // From 0 up to but not including 1.
  float Value();
  Vec2 InsideUnitCircle();

  // One of the items, of which there must be at least one.
  template <class Items>
  auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The source of the game's own draws: `Random().Range(0, 6)`.
RandomSource& Random();

}  // namespace kalvora
