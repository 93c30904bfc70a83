#include "engine/json/record.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

template <class T>
std::optional<T> ReadScalar(const Json& json) {
  if constexpr (std::is_same_v<T, bool>) {
    if (json.is_boolean()) return json.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_string()) return json.get<std::string>();
  } else if (json.is_number()) {
    // By way of its text, which checks the range and lets 3.0 pass as a whole number.
    return ParseNumber<T>(json.is_number_float() ? fmt::format("{}", json.get<double>())
                                                 : json.dump());
  }
  return std::nullopt;
}

}  // namespace

JsonFields::JsonFields(Json* json, bool* failed) : json_(json), failed_(failed) {
  if (IsReading() && json && json->is_null()) json_ = nullptr;
}

bool JsonFields::ReadWith(std::string_view text, const Walk& walk) {
  Json document = ParseJson(text);
  if (document.is_discarded() || document.is_null()) return false;
  bool failed = false;
  JsonFields root(&document, &failed);
  walk(root);
  return !failed;
}

std::string JsonFields::WriteWith(const Walk& walk) {
  Json document;
  JsonFields root(&document, nullptr);
  walk(root);
  return WriteJson(document);
}

bool JsonFields::Enter(Shape shape) {
  const auto type = shape == Shape::Object ? Json::value_t::object : Json::value_t::array;
  if (!json_) return false;
  if (!IsReading()) *json_ = Json(type);
  if (json_->type() == type) return true;
  *failed_ = true;
  return false;
}

JsonFields JsonFields::Member(std::string_view key) {
  if (!IsReading()) return {&(*json_)[std::string(key)], nullptr};
  const auto member = json_->find(key);
  return {member == json_->end() ? nullptr : &*member, failed_};
}

JsonFields JsonFields::Element(std::size_t index) { return {&(*json_)[index], failed_}; }

std::size_t JsonFields::ElementCount() const { return json_->size(); }

std::vector<std::string> JsonFields::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : json_->items()) keys.push_back(member.key());
  return keys;
}

template <class T>
void JsonFields::MapScalar(T& value) {
  if (!json_) return;
  if (!IsReading()) {
    *json_ = value;
  } else if (auto read = ReadScalar<T>(*json_)) {
    value = std::move(*read);
  } else {
    *failed_ = true;
  }
}

void JsonFields::Map(bool& value) { MapScalar(value); }
void JsonFields::Map(int& value) { MapScalar(value); }
void JsonFields::Map(std::int64_t& value) { MapScalar(value); }
void JsonFields::Map(double& value) { MapScalar(value); }
void JsonFields::Map(std::string& value) { MapScalar(value); }

void JsonFields::Map(float& value) {
  if (IsReading()) return MapScalar(value);
  // Widened as it is, 0.1f would be written with seventeen digits.
  double shortest = ParseNumber<double>(fmt::format("{}", value)).value_or(0);
  MapScalar(shortest);
}

}  // namespace kalvora
