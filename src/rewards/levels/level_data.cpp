/*
 * Parses the operator's level table into rows and writes rows back as text, accepting a table as a
 * whole or not at all.
 */
#include "rewards/levels/level_data.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "rewards/fruit_values.hpp"

namespace kalvora {

LevelData::LevelData(std::string_view text) {
  const auto parts = Split(text, ':');
  if (parts.size() < 2) return;
  const auto value = ParseNumber<int>(parts[0]);
  const auto times = ParseNumber<int>(parts[1]);
  // Both numbers are checked before either is stored, so a half-readable row stays 0:0, and
  // IsValid refuses it because no fruit has the value 0.
  if (!value || !times) return;
  fruit = *value;
  needTimes = *times;
}

bool LevelData::IsValid() const { return FruitOfValue(fruit).has_value(); }

std::string LevelData::ToString() const { return fmt::format("{}:{}", fruit, needTimes); }

LevelDataS::LevelDataS(std::string_view text) {
  std::string rows(text);
  std::erase_if(rows, [](char c) { return c == '"' || c == '{' || c == '}'; });
  for (const std::string_view row : Split(rows, ',')) datas.emplace_back(row);
  // A level is an index into these rows, so dropping a single bad row would shift the levels after
  // it.
  if (!std::ranges::all_of(datas, &LevelData::IsValid)) datas.clear();
}

std::string LevelDataS::ToString() const {
  if (datas.empty()) Log::Info("datas empty");
  std::string text;
  for (const LevelData& row : datas) text += (text.empty() ? "" : ",") + row.ToString();
  return text;
}

}  // namespace kalvora
