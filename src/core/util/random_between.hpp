#pragma once

#include <cstdint>

#include "engine/base/random.hpp"

namespace kalvora {

// A uniform draw from `min` to `max`, both included; `min` when that leaves nothing. The range may
// be wider than an int, up to 2^60 numbers.
inline std::int64_t RandomBetween(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  constexpr int kHalf = 1 << 30;
  const std::int64_t high = Random().Range(0, kHalf);
  const std::int64_t low = Random().Range(0, kHalf);
  return min + (high * kHalf + low) % (max - min + 1);
}

}  // namespace kalvora
