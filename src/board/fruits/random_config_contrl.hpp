// Weighted draws of a fruit's kind.
#pragma once

#include <optional>
#include <span>

#include "core/fruit_series_type.hpp"

namespace kalvora::RandomConfigContrl {

struct RandomConfig {
  FruitSeriesType value = FruitSeriesType::One_1;
  int weight = 0;
};

// Element i is the weight of kind i. SUM_COUNT if no weight is above 0, or if the draw lands beyond
// the last kind.
FruitSeriesType GetRandomValue(std::span<const int> weights);

std::optional<RandomConfig> GetRandomValue(std::span<const RandomConfig> configs);

}  // namespace kalvora::RandomConfigContrl
