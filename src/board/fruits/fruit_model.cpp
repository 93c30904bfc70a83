/*
 * Turns the fruits of a board into JSON text and back. Writing gives each fruit one record, with
 * its position as text. Reading parses without exceptions and sends each element through
 * ReadRecord, which yields a complete fruit or nothing, so a bad record costs only itself.
 */
#include "board/fruits/fruit_model.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/util/u_vector.hpp"
#include "engine/base/log.hpp"

namespace kalvora {
namespace {

// A small negative such as -0.04 rounds to "-0.0", which is written as "0.0" so that zero has one
// spelling.
std::string CoordinateText(float value) {
  const std::string text = fmt::format("{:.1f}", value);
  return text == "-0.0" ? "0.0" : text;
}

std::optional<FruitModel> ReadRecord(const nlohmann::json& record) {
  // On an element that is no object, find gives end(), so a stray number or string is refused here
  // as well.
  const auto kind = record.find("fruitType");
  const auto position = record.find("position");
  if (kind == record.end() || !kind->is_number_unsigned()) return std::nullopt;
  if (position == record.end() || !position->is_string()) return std::nullopt;

  // Compared at 64 bits, before any narrowing: cut to 32 bits first, 4294967299 would pass as kind
  // 3.
  const auto number = kind->get<std::uint64_t>();
  if (number >= static_cast<std::uint64_t>(FruitSeriesType::Eleven_11)) return std::nullopt;
  const auto point = W::U_Str_Extren::ToVec3(position->get_ref<const std::string&>());
  if (!point) return std::nullopt;
  return FruitModel{static_cast<FruitSeriesType>(number), 0, {point->x, point->y}};
}

}  // namespace

std::string WriteFruitModels(std::span<const FruitModel> fruits) {
  auto records = nlohmann::ordered_json::array();
  for (const auto& [kind, id, position] : fruits) {
    const std::string place =
        fmt::format("({}, {}, 0.0)", CoordinateText(position.x), CoordinateText(position.y));
    records.push_back({{"fruitType", static_cast<int>(kind)}, {"id", id}, {"position", place}});
  }
  return records.dump();
}

std::vector<FruitModel> ReadFruitModels(std::string_view json) {
  const auto records = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Text that fails to parse becomes a discarded value, which is no array either, so this one test
  // covers both cases.
  if (!records.is_array()) {
    Log::Error("The saved board is unreadable; starting with an empty one");
    return {};
  }
  std::vector<FruitModel> fruits;
  for (const auto& record : records) {
    if (const auto fruit = ReadRecord(record)) {
      fruits.push_back(*fruit);
    } else {
      Log::Error("Skipping an unreadable fruit of the saved board");
    }
  }
  return fruits;
}

}  // namespace kalvora
