/*
 * Turns the JSON of the weight and scale tables into maps keyed by tier. Both parsers share
 * ParseTiers, which reads the outer object and hands each tier's value to a reader of its own; the
 * weight rows go through ReadMap a second time, keyed by fruit kind. A failure at any depth
 * travels up as nothing, so a caller gets a whole table or none.
 */
#include "core/fruit_tables.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

using Json = nlohmann::json;

// Beyond these a fruit is a speck or larger than the crate, and the physics breaks down.
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 10;

// An object's members as a map. Nothing unless every key and every value can be read.
template <class Map, class ReadKey, class ReadValue>
std::optional<Map> ReadMap(const Json& object, ReadKey readKey, ReadValue readValue) {
  if (!object.is_object()) return std::nullopt;
  Map map;
  for (const auto& member : object.items()) {
    const auto key = readKey(member.key());
    auto value = readValue(member.value());
    if (!key || !value) return std::nullopt;
    map[*key] = std::move(*value);
  }
  // An empty object gives an empty map, which is not a failure; whoever takes the table has to
  // check for it.
  return map;
}

template <class Table, class ReadValue>
std::optional<Table> ParseTiers(std::string_view json, ReadValue readValue) {
  // With exceptions off, broken JSON comes back as a discarded value, which is not an object, so
  // ReadMap refuses it.
  return ReadMap<Table>(Json::parse(json, nullptr, false), ParseNumber<int>, readValue);
}

std::optional<std::vector<int>> ReadWeights(const Json& array) {
  if (!array.is_array()) return std::nullopt;
  std::vector<int> weights;
  for (const Json& weight : array) {
    if (!weight.is_number()) return std::nullopt;
    weights.push_back(SaturatingCast<int>(weight.get<double>()));
  }
  return weights;
}

std::optional<FruitWeightRows> ReadRows(const Json& object) {
  return ReadMap<FruitWeightRows>(object, ParseEnum<FruitSeriesType>, ReadWeights);
}

std::optional<float> ReadScale(const Json& number) {
  if (!number.is_number()) return std::nullopt;
  const double scale = number.get<double>();
  // Both limits are allowed, and one scale outside them, such as 12, rejects the whole table.
  if (scale < kMinScale || scale > kMaxScale) return std::nullopt;
  return static_cast<float>(scale);
}

}  // namespace

std::optional<FruitWeightTable> ParseFruitWeightTable(std::string_view json) {
  return ParseTiers<FruitWeightTable>(json, ReadRows);
}

std::optional<FruitScaleTable> ParseFruitScaleTable(std::string_view json) {
  return ParseTiers<FruitScaleTable>(json, ReadScale);
}

}  // namespace kalvora
