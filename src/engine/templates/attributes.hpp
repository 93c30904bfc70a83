// Reads the attributes of an element in a resource into typed values, and notices those that
// nobody reads. A module teaches it a new type by overloading ParseAttribute beside that type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/enum_names.hpp"
#include "engine/base/math.hpp"
#include "engine/base/strings.hpp"

namespace kalvora {

struct Template;
struct XmlElement;

bool ParseAttribute(std::string_view text, std::string& value);
bool ParseAttribute(std::string_view text, bool& value);
bool ParseAttribute(std::string_view text, int& value);
bool ParseAttribute(std::string_view text, float& value);
// "x y", or one number for both.
bool ParseAttribute(std::string_view text, Vec2& value);
// "x y width height"
bool ParseAttribute(std::string_view text, Rect& value);
// "left top right bottom", "horizontal vertical", or one number for all four.
bool ParseAttribute(std::string_view text, Insets& value);
bool ParseAttribute(std::string_view text, Color& value);
// The path of another template.
bool ParseAttribute(std::string_view text, const Template*& value);

template <NamedEnum E>
bool ParseAttribute(std::string_view text, E& value) {
  const auto parsed = ParseEnum<E>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// A list, separated by white space.
template <class T>
bool ParseAttribute(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : Words(text)) {
    if (!ParseAttribute(word, values.emplace_back())) return false;
  }
  return true;
}

class Attributes {
 public:
  explicit Attributes(const XmlElement& element);

  // Leaves the value alone, and answers false, if the attribute is not written.
  template <class T>
  bool Read(std::string_view name, T& value) {
    const std::string* text = Take(name);
    if (text && !ParseAttribute(*text, value)) {
      Fail(fmt::format("cannot use {}=\"{}\"", name, *text));
    }
    return text != nullptr;
  }

  template <class T>
  void Require(std::string_view name, T& value) {
    if (!Read(name, value)) Fail(fmt::format("needs the attribute {}", name));
  }

  // Fails on an attribute that nothing has read: most likely a misspelling.
  void CheckAllRead() const;

  [[noreturn]] void Fail(std::string_view problem) const;

  // For components with elements of their own inside.
  const XmlElement& element() const { return element_; }

 private:
  const std::string* Take(std::string_view name);

  const XmlElement& element_;
  std::vector<bool> read_;
};

}  // namespace kalvora
