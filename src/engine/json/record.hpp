// Records as JSON. One declaration gives a record both its reader and its writer:
//
//   struct Goods {
//     int id = 0;
//     std::vector<std::string> remarks;
//     std::optional<Purse> purse;
//
//     void Describe(JsonFields& field) {
//       field("id", id);
//       field("remarks", remarks);
//       field("purse", purse);
//     }
//   };
//
// A field is a bool, int, int64_t, float, double, string, enumeration (as its number), another
// record, or a vector, optional or JsonMap of those. Unknown keys are ignored, a missing or null
// key leaves its field as it was made, and a value of the wrong shape fails the whole read. A
// number fits its field or fails it: 3.0 passes for an int, 3.5 and 2147483648 do not.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"

namespace kalvora {

// An object with keys of any name, in the order of the text.
template <class T>
using JsonMap = std::vector<std::pair<std::string, T>>;

// A place in a document that is being either read or written.
class JsonFields {
 public:
  // What a scalar field takes besides a value of its own JSON type. Lenient is what the host's
  // replies need: a number written as text ("12" for an int, "0.5" for a float), text written as
  // a number (12 for a string), and for a bool also 0, 1, "false" and "true".
  enum class Scalars { Exact, Lenient };

  template <class T>
  void operator()(std::string_view key, T& field) {
    Member(key).Map(field);
  }

  // Nothing if the text does not parse, is null, or has another shape.
  template <class T>
  static std::optional<T> Read(std::string_view text, Scalars scalars = Scalars::Exact) {
    T value{};
    const auto walk = [&value](JsonFields& root) { root.Map(value); };
    if (!ReadWith(text, scalars, walk)) return std::nullopt;
    return value;
  }

  template <class T>
  static std::string Write(T value) {
    return WriteWith([&value](JsonFields& root) { root.Map(value); });
  }

 private:
  using Walk = std::function<void(JsonFields&)>;
  enum class Shape { Object, Array };
  struct Reading {
    Scalars scalars;
    bool failed = false;
  };

  // `reading` is null while writing; `json` is null where a read finds no value.
  JsonFields(Json* json, Reading* reading);

  static bool ReadWith(std::string_view text, Scalars scalars, const Walk& walk);
  static std::string WriteWith(const Walk& walk);

  bool IsReading() const { return reading_ != nullptr; }
  // Makes the value that shape when writing, and checks that it is when reading.
  bool Enter(Shape shape);
  JsonFields Member(std::string_view key);
  JsonFields Element(std::size_t index);
  std::size_t ElementCount() const;
  std::vector<std::string> Keys() const;

  template <class T>
  void MapScalar(T& value);
  void Map(bool& value);
  void Map(int& value);
  void Map(std::int64_t& value);
  void Map(float& value);
  void Map(double& value);
  void Map(std::string& value);

  template <class T>
  void Map(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Map(number);
      value = static_cast<T>(number);
    } else if (Enter(Shape::Object)) {
      value.Describe(*this);
    }
  }

  template <class T>
  void Map(std::optional<T>& value) {
    if (IsReading() && json_) value.emplace();
    if (value) Map(*value);
  }

  template <class T>
  void Map(std::vector<T>& values) {
    if (!Enter(Shape::Array)) return;
    if (IsReading()) values = std::vector<T>(ElementCount());
    for (std::size_t i = 0; i < values.size(); ++i) Element(i).Map(values[i]);
  }

  template <class T>
  void Map(JsonMap<T>& entries) {
    if (!Enter(Shape::Object)) return;
    if (IsReading()) {
      entries.clear();
      for (std::string& key : Keys()) entries.emplace_back(std::move(key), T{});
    }
    for (auto& [key, value] : entries) Member(key).Map(value);
  }

  Json* json_;
  Reading* reading_;
};

}  // namespace kalvora
