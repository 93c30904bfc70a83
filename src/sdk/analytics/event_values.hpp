// The key and value pairs of an analytics event or of an ad report, in the order in which they
// were set.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kalvora {

using EventValue = std::variant<std::string, std::int64_t, double, bool>;

class EventValues {
 public:
  using Pair = std::pair<std::string, EventValue>;

  EventValues() = default;
  EventValues(std::initializer_list<Pair> pairs);

  // The texts, numbers and flags of a JSON object. Nothing if the text is no such object.
  static std::optional<EventValues> Parse(std::string_view json);

  // A key that is set again keeps its place.
  void Set(std::string_view key, EventValue value);
  // Null if the key is missing.
  const EventValue* Find(std::string_view key) const;
  // The value as it would be written, without quotes. Empty if the key is missing.
  std::string Text(std::string_view key) const;

  // One JSON object, without spaces.
  std::string Json() const;

 private:
  std::vector<Pair> pairs_;
};

// An analytics event: `{"AC", {{"reason", reason}, {"result", 1}}}`.
struct VolcanoReYunJson {
  std::string eventname;
  EventValues values;
};

}  // namespace kalvora
