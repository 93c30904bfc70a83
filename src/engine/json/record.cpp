/*
 * Carries values between a record's fields and a JSON document, with one walk for both directions.
 * ReadWith and WriteWith give the walk a JsonFields at the root; it enters objects and arrays,
 * steps to members and elements, and maps scalars. When reading, an absent value leaves its field
 * alone, while an unsuitable one marks the shared Reading as failed.
 */
#include "engine/json/record.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

// A float read into an integer field: only a whole number in T's range.
template <class T>
std::optional<T> WholeNumber(double value) {
  // The range's ends are powers of two, which a double holds exactly.
  const double least = static_cast<double>(std::numeric_limits<T>::min());
  // The upper end is -least because the largest 64-bit integer, 2^63 - 1, would round up to 2^63
  // as a double and let that through to an overflowing cast. NaN differs from its own trunc and is
  // refused too.
  if (value != std::trunc(value) || value < least || value >= -least) return std::nullopt;
  return static_cast<T>(value);
}

template <class T>
std::optional<T> ReadNumber(const Json& json) {
  // Goes by way of the text because get<int>() would convert an integer that is out of range
  // without any error.
  if (!json.is_number_float()) return ParseNumber<T>(json.dump());
  if constexpr (std::is_integral_v<T>) {
    return WholeNumber<T>(json.get<double>());
  } else {
    // By way of its shortest text, which checks a float's range.
    return ParseNumber<T>(fmt::format("{}", json.get<double>()));
  }
}

template <class T>
std::optional<T> ReadScalar(const Json& json, JsonFields::Scalars scalars) {
  const bool lenient = scalars == JsonFields::Scalars::Lenient;
  if constexpr (std::is_same_v<T, bool>) {
    if (json.is_boolean()) return json.get<bool>();
    // A float such as 1.0 is not taken for a bool, even leniently.
    if (lenient && json.is_number_integer() && (json == 0 || json == 1)) return json == 1;
    if (lenient && (json == "false" || json == "true")) return json == "true";
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_string()) return json.get<std::string>();
    // Must come before the general number case, as a float is a number too.
    if (lenient && json.is_number_float()) return fmt::format("{}", json.get<double>());
    if (lenient && json.is_number()) return json.dump();
  } else if (json.is_number()) {
    return ReadNumber<T>(json);
  } else if (lenient && json.is_string()) {
    return ParseNumber<T>(json.get_ref<const std::string&>());
  }
  return std::nullopt;
}

}  // namespace

JsonFields::JsonFields(Json* json, Reading* reading) : json_(json), reading_(reading) {
  // A null reads like an absent value. When writing, a null is a fresh node still to be filled, so
  // it has to be kept.
  if (IsReading() && json && json->is_null()) json_ = nullptr;
}

bool JsonFields::ReadWith(std::string_view text, Scalars scalars, const Walk& walk) {
  Json document = ParseJson(text);
  if (document.is_discarded() || document.is_null()) return false;
  Reading reading{.scalars = scalars};
  JsonFields root(&document, &reading);
  // Nothing here ends the walk at a failure, so fields may already hold new values when the answer
  // is false.
  walk(root);
  return !reading.failed;
}

std::string JsonFields::WriteWith(const Walk& walk) {
  Json document;
  JsonFields root(&document, nullptr);
  walk(root);
  return WriteJson(document);
}

// Has to answer true before members, elements, counts or keys are asked for, since those use json_
// unchecked. An absent value gives false without a failure; a value of another type fails the
// reading. When writing, the node becomes an empty container, whatever it held.
bool JsonFields::Enter(Shape shape) {
  const auto type = shape == Shape::Object ? Json::value_t::object : Json::value_t::array;
  if (!json_) return false;
  if (!IsReading()) *json_ = Json(type);
  if (json_->type() == type) return true;
  reading_->failed = true;
  return false;
}

// When writing, this adds the key. An ordered_json object keeps its members in a vector, so adding
// another may move them: finish with one member before asking for the next.
JsonFields JsonFields::Member(std::string_view key) {
  if (!IsReading()) return {&(*json_)[std::string(key)], nullptr};
  const auto member = json_->find(key);
  return {member == json_->end() ? nullptr : &*member, reading_};
}

// Indexing past the end appends nulls up to that index. Writing grows the array this way; reading
// should stay below ElementCount().
JsonFields JsonFields::Element(std::size_t index) { return {&(*json_)[index], reading_}; }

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
  } else if (auto read = ReadScalar<T>(*json_, reading_->scalars)) {
    value = std::move(*read);
  } else {
    reading_->failed = true;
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
