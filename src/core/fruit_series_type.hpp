// The eleven kinds of fruit, from the smallest to the durian. Their names are part of resource
// names and of the weight table; their numbers are what the saved board holds.
#pragma once

#include "engine/base/enum_names.hpp"

namespace kalvora {

// clang-format off
enum class FruitSeriesType {
  One_1, Two_2, Three_3, Four_4, Five_5, Six_6, Seven_7, Eight_8, Nine_9, Ten_10, Eleven_11,
  SUM_COUNT,  // The number of kinds, which also stands for no kind.
};
constexpr auto EnumNames(FruitSeriesType) {
  return std::array{
    "One_1", "Two_2", "Three_3", "Four_4", "Five_5", "Six_6", "Seven_7", "Eight_8", "Nine_9",
    "Ten_10", "Eleven_11", "SUM_COUNT"};
}
// clang-format on

constexpr int kFruitKindCount = static_cast<int>(FruitSeriesType::SUM_COUNT);

}  // namespace kalvora
