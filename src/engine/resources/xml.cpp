/*
 * Looks up, replaces and removes an element's attributes by a linear search for the name, and
 * reports mistakes with the element's place in its file.
 */
#include "engine/resources/xml.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace kalvora {

// The pointer must not be kept across Set or Take, which shift the entries.
const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto match = std::ranges::find(attributes, attribute, &Attribute::name);
  return match == attributes.end() ? nullptr : &match->value;
}

// An attribute that was already there moves to the end of the list.
void XmlElement::Set(std::string_view attribute, std::string value) {
  Take(attribute);
  attributes.push_back({std::string(attribute), std::move(value)});
}

std::optional<std::string> XmlElement::Take(std::string_view attribute) {
  const auto match = std::ranges::find(attributes, attribute, &Attribute::name);
  if (match == attributes.end()) return std::nullopt;
  std::string value = std::move(match->value);
  attributes.erase(match);
  return value;
}

void XmlElement::Fail(std::string_view problem) const {
  throw ResourceError(fmt::format("{}: <{}>: {}", origin, name, problem));
}

}  // namespace kalvora
