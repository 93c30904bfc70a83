// The server knows a kind of fruit by its value, which doubles from each kind to the next.
#pragma once

#include <optional>

#include "core/fruit_series_type.hpp"

namespace kalvora {

// From 2 to 2048.
constexpr int FruitValue(FruitSeriesType kind) { return 2 << static_cast<int>(kind); }

// Nothing if no kind has that value.
constexpr std::optional<FruitSeriesType> FruitOfValue(int value) {
  for (int index = 0; index < kFruitKindCount; ++index) {
    const auto kind = static_cast<FruitSeriesType>(index);
    if (FruitValue(kind) == value) return kind;
  }
  return std::nullopt;
}

}  // namespace kalvora
