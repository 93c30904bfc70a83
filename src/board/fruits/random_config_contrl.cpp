#include "board/fruits/random_config_contrl.hpp"

#include <cstdint>
#include <functional>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/strings.hpp"

namespace kalvora::RandomConfigContrl {
namespace {

// The weights come from the host, so their sum may not fit an int.
template <class T, class WeightOf>
std::optional<std::size_t> DrawIndex(std::span<const T> items, WeightOf weightOf) {
  std::int64_t total = 0;
  for (const T& item : items) total += std::invoke(weightOf, item);
  const int drawn = Random().Range(0, SaturatingCast<int>(static_cast<double>(total)));

  std::int64_t sum = 0;
  for (std::size_t index = 0; index < items.size(); ++index) {
    sum += std::invoke(weightOf, items[index]);
    if (drawn < sum) return index;
  }
  return std::nullopt;
}

}  // namespace

FruitSeriesType GetRandomValue(std::span<const int> weights) {
  const auto index = DrawIndex(weights, std::identity{});
  if (!index) return FruitSeriesType::SUM_COUNT;
  if (*index < kFruitKindCount) return static_cast<FruitSeriesType>(*index);
  Log::Error("权重数组超限！");
  return FruitSeriesType::SUM_COUNT;
}

std::optional<RandomConfig> GetRandomValue(std::span<const RandomConfig> configs) {
  const auto index = DrawIndex(configs, &RandomConfig::weight);
  return index ? std::optional(configs[*index]) : std::nullopt;
}

}  // namespace kalvora::RandomConfigContrl
