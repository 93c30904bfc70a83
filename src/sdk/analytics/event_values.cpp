/*
 * Holds an event's pairs in a plain vector and converts them from and to JSON. Parse takes in the
 * flat part of an object, Set and Find search the vector from the front, and Text and Json write
 * through the same library, so a number looks alike in both. The ordered JSON type matters: the
 * library's default object would sort the keys.
 */
#include "sdk/analytics/event_values.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace kalvora {
namespace {

using OrderedJson = nlohmann::ordered_json;

std::optional<EventValue> FromJson(const OrderedJson& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_number()) return std::nullopt;

  constexpr std::uint64_t kLargestInteger = std::numeric_limits<std::int64_t>::max();
  // Only an unsigned number can exceed the signed range. 9223372036854775808, one above the limit,
  // would not fit an int64, so it becomes a double and may lose its last digits.
  const bool tooLarge = value.is_number_unsigned() && value.get<std::uint64_t>() > kLargestInteger;
  if (value.is_number_float() || tooLarge) return value.get<double>();
  return value.get<std::int64_t>();
}

OrderedJson ToJson(const EventValue& value) {
  return std::visit([](const auto& content) { return OrderedJson(content); }, value);
}

// Texts from outside need not be UTF-8.
std::string Write(const OrderedJson& json) {
  // An indent of -1 keeps the text on one line. Invalid bytes become the Unicode replacement
  // character, where the default handler would throw.
  return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace

EventValues::EventValues(std::initializer_list<Pair> pairs) {
  for (const auto& [key, value] : pairs) Set(key, value);
}

std::optional<EventValues> EventValues::Parse(std::string_view json) {
  // What lies deeper than the object's own values is dropped as it is read.
  const auto shallow = [](int depth, auto, auto&) { return depth <= 1; };
  // Malformed text gives a discarded value instead of an exception, and the check below turns that
  // into nullopt, as it does an array or a bare number.
  const auto object = OrderedJson::parse(json, shallow, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;

  EventValues values;
  for (const auto& [key, content] : object.items()) {
    // Nulls, arrays and nested objects yield no value, so Find later treats their keys as missing.
    if (auto value = FromJson(content)) values.pairs_.emplace_back(key, std::move(*value));
  }
  return values;
}

void EventValues::Set(std::string_view key, EventValue value) {
  const auto pair = std::ranges::find(pairs_, key, &Pair::first);
  if (pair == pairs_.end()) {
    pairs_.emplace_back(key, std::move(value));
  } else {
    pair->second = std::move(value);
  }
}

const EventValue* EventValues::Find(std::string_view key) const {
  const auto pair = std::ranges::find(pairs_, key, &Pair::first);
  return pair == pairs_.end() ? nullptr : &pair->second;
}

std::string EventValues::Text(std::string_view key) const {
  const EventValue* value = Find(key);
  if (!value) return "";
  // A text is returned as it stands, because Write would add quotes and escapes. Other values do
  // go through Write, so a flag gives "true" and the double 1 gives "1.0".
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  return Write(ToJson(*value));
}

std::string EventValues::Json() const {
  auto object = OrderedJson::object();
  for (const auto& [key, value] : pairs_) object[key] = ToJson(value);
  return Write(object);
}

}  // namespace kalvora
