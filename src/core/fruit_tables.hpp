// The two tables that make the game harder as durians are collected. Both are keyed by tier, the
// highest durian count to which an entry applies, and both come as JSON: built in or from the host.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/fruit_series_type.hpp"

namespace kalvora {

// By the largest kind reached in the round: element i is the weight of kind i as the next fruit.
using FruitWeightRows = std::map<FruitSeriesType, std::vector<int>>;

using FruitWeightTable = std::map<int, FruitWeightRows>;
using FruitScaleTable = std::map<int, float>;

// {"0": {"One_1": [60, 40], "Two_2": [...]}, "5": {...}}. Nothing if any of it has another form.
std::optional<FruitWeightTable> ParseFruitWeightTable(std::string_view json);

// {"0": 1, "5": 1.1}. Nothing if any of it has another form or a scale is absurd.
std::optional<FruitScaleTable> ParseFruitScaleTable(std::string_view json);

}  // namespace kalvora
