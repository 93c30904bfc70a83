// The stored form of a board: [{"fruitType":3,"id":12,"position":"(1.2, -3.4, 0.0)"}, ...].
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fruit_series_type.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

struct FruitModel {
  FruitSeriesType fruitType = FruitSeriesType::One_1;
  int id = 0;  // Written, but not read back.
  Vec2 position;
};

// Positions keep one decimal.
std::string WriteFruitModels(std::span<const FruitModel> fruits);

// Skips each record that is unreadable or holds a durian or no kind at all. A text that is no array
// gives no fruits.
std::vector<FruitModel> ReadFruitModels(std::string_view json);

}  // namespace kalvora
