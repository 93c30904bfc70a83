#include "board/fruits/random_config_contrl.hpp"

#include <cstdint>
#include <functional>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/strings.hpp"

namespace kalvora::RandomConfigContrl {
namespace {

// Walks the items, adding up their weights, and offers `take` each index at which the drawn number
// lies below the sum so far, until it takes one. The weights come from the host, so their sum may
// not fit an int.
template <class T, class WeightOf, class Take>
std::optional<std::size_t> DrawIndex(std::span<const T> items, WeightOf weightOf, Take take) {
  std::int64_t total = 0;
  for (const T& item : items) total += std::invoke(weightOf, item);
  const int drawn = Random().Range(0, SaturatingCast<int>(static_cast<double>(total)));

  std::int64_t sum = 0;
  for (std::size_t index = 0; index < items.size(); ++index) {
    sum += std::invoke(weightOf, items[index]);
    if (drawn < sum && take(index)) return index;
  }
  return std::nullopt;
}

}  // namespace

// A draw beyond the eleventh weight gives no kind, and each index from there on says so.
FruitSeriesType GetRandomValue(std::span<const int> weights) {
  const auto index = DrawIndex(weights, std::identity{}, [](std::size_t kind) {
    if (kind < kFruitKindCount) return true;
    Log::Error("权重数组超限！");
    return false;
  });
  return index ? static_cast<FruitSeriesType>(*index) : FruitSeriesType::SUM_COUNT;
}

std::optional<RandomConfig> GetRandomValue(std::span<const RandomConfig> configs) {
  const auto index = DrawIndex(configs, &RandomConfig::weight, [](std::size_t) { return true; });
  return index ? std::optional(configs[*index]) : std::nullopt;
}

}  // namespace kalvora::RandomConfigContrl
