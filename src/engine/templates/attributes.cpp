/*
 * Turns attribute texts into typed values and keeps track of which attributes were asked for. The
 * ParseAttribute overloads answer false for a text they cannot use, which Attributes::Read turns
 * into a failure of the element. Take finds an attribute and marks it as read, so CheckAllRead has
 * to come after the last Read, or it rejects attributes that are still to be read.
 */
#include "engine/templates/attributes.hpp"

#include "engine/resources/xml.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {
namespace {

template <class T>
bool Assign(const std::optional<T>& parsed, T& value) {
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// Reads four numbers, or fewer that repeat to fill four. `count` is how many the type has.
bool ParseRepeating(std::string_view text, std::size_t count, std::array<float, 4>& numbers) {
  std::vector<float> given;
  // The check for an empty list has to come before the remainder, which would divide by zero. With
  // a `count` of 4, one, two or four numbers pass and three fail; "1 2" becomes 1 2 1 2.
  if (!ParseAttribute(text, given) || given.empty() || count % given.size() != 0) return false;
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = given[i % given.size()];
  return true;
}

}  // namespace

bool ParseAttribute(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseAttribute(std::string_view text, bool& value) {
  // Case counts: "True" sets false and fails.
  value = text == "true";
  return value || text == "false";
}

bool ParseAttribute(std::string_view text, int& value) {
  return Assign(ParseNumber<int>(text), value);
}

bool ParseAttribute(std::string_view text, float& value) {
  return Assign(ParseNumber<float>(text), value);
}

bool ParseAttribute(std::string_view text, Vec2& value) {
  std::array<float, 4> numbers;
  if (!ParseRepeating(text, 2, numbers)) return false;
  value = {numbers[0], numbers[1]};
  return true;
}

bool ParseAttribute(std::string_view text, Rect& value) {
  std::array<float, 4> numbers;
  if (!ParseRepeating(text, 4, numbers)) return false;
  value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  return true;
}

bool ParseAttribute(std::string_view text, Insets& value) {
  std::array<float, 4> numbers;
  if (!ParseRepeating(text, 4, numbers)) return false;
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

bool ParseAttribute(std::string_view text, Color& value) {
  return Assign(Color::Parse(text), value);
}

bool ParseAttribute(std::string_view text, const Template*& value) {
  value = LoadTemplate(text);
  return value != nullptr;
}

// Keeps a reference, so the element has to outlive this object.
Attributes::Attributes(const XmlElement& element)
    : element_(element), read_(element.attributes.size()) {}

void Attributes::CheckAllRead() const {
  for (std::size_t i = 0; i < read_.size(); ++i) {
    if (!read_[i]) Fail("unknown attribute " + element_.attributes[i].name);
  }
}

void Attributes::Fail(std::string_view problem) const { element_.Fail(problem); }

const std::string* Attributes::Take(std::string_view name) {
  for (std::size_t i = 0; i < read_.size(); ++i) {
    if (element_.attributes[i].name != name) continue;
    // Marked before the value is parsed. If a name occurred twice, the second would stay unread.
    read_[i] = true;
    return &element_.attributes[i].value;
  }
  return nullptr;
}

}  // namespace kalvora
