/*
 * Builds the settings in three layers: the defaults of the struct, the shipped JSON, then the
 * player's overlay. Each JSON layer is checked on its own before it is merged, so that an error
 * can name its source. The two formatters turn coins into cash with the loaded rate.
 */
#include "sandbox/settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"

namespace kalvora::sandbox {
namespace {

constexpr char kShippedSettings[] = "sandbox.json";
constexpr int kMaxDecimals = 7;

Json ParseObject(const std::string& name, const std::string& text) {
  try {
    Json json = Json::parse(text);
    if (!json.is_object()) throw std::runtime_error(name + ": expected a JSON object");
    return json;
  } catch (const Json::exception& error) {
    // Cuts the id off. Without a bracket, find gives npos, which wraps to 0 when 1 is added, and
    // the whole message stays.
    const std::string_view message = error.what();  // "[id] parse error at line 3, column 1: ..."
    throw std::runtime_error(fmt::format("{}:{}", name, message.substr(message.find(']') + 1)));
  }
}

bool IsSettings(const Json& json) {
  return JsonFields::Read<Settings>(WriteJson(json)).has_value();
}

// The path to the first value below `at` that does not fit, found by trying each on its own.
std::string FindMisfit(const Json& overlay, const Json::json_pointer& at = Json::json_pointer()) {
  for (const auto& [key, value] : overlay[at].items()) {
    Json alone = Json::object();
    alone[at / key] = value;
    if (IsSettings(alone)) continue;
    // Emptied, a container shows whether its own type is wrong or something inside it. For
    // {"rewards":{"comboCoins":"x"}}, /rewards fits once empty, so the search goes down and
    // returns /rewards/comboCoins.
    if (value.is_structured()) alone[at / key].clear();
    return IsSettings(alone) ? FindMisfit(overlay, at / key) : (at / key).to_string();
  }
  return at.to_string();
}

void Apply(const Overlay& overlay, Json& settings) {
  if (overlay.json.empty()) return;
  const Json changes = ParseObject(overlay.name, overlay.json);
  for (const auto& [key, value] : changes.items()) {
    if (!settings.contains(key)) {
      throw std::runtime_error(fmt::format("{}: /{} is no setting", overlay.name, key));
    }
  }
  if (!IsSettings(changes)) {
    throw std::runtime_error(
        fmt::format("{}: {} has the wrong type", overlay.name, FindMisfit(changes)));
  }
  settings.merge_patch(changes);
}

}  // namespace

Settings Settings::Load(const Overlay& overlay) {
  Json json = ParseJson(JsonFields::Write(Settings{}));
  // The word "missing" is no JSON, so an absent resource fails as a parse error under the file's
  // name.
  Apply({kShippedSettings, Resources::Read(kShippedSettings).value_or("missing")}, json);
  Apply(overlay, json);

  Settings settings = JsonFields::Read<Settings>(WriteJson(json)).value();
  // CashOf divides by the one and takes its precision from the other.
  if (settings.coinsPerCash < 1 || settings.decimals < 0 || settings.decimals > kMaxDecimals) {
    throw std::runtime_error(overlay.name + ": /coinsPerCash or /decimals is out of range");
  }
  return settings;
}

std::string Settings::CashOf(std::int64_t coins) const {
  // With 1000 coins per cash and 2 decimals, 12345 coins give floor(1234.5) = 1234 hundredths, or
  // 12.34.
  const double unit = std::pow(10.0, decimals);
  return fmt::format("{:.{}f}", std::floor(coins * unit / coinsPerCash) / unit, decimals);
}

std::string Settings::AmountOf(std::int64_t coins) const {
  return symbol + ReplaceAll(CashOf(coins), ".", Localization::Translate("Sandbox/DecimalMark"));
}

}  // namespace kalvora::sandbox
