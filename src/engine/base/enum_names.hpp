// The names of an enumeration's values, which the game uses as keys, event ids and attributes.
// An enumeration whose values count from 0 lists them once, beside its definition:
//
//   enum class Side { left, right };
//   constexpr auto EnumNames(Side) { return std::array{"left", "right"}; }
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kalvora {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumNames(value);
};

// Empty for a number that is no value of the enumeration.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  const auto names = EnumNames(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : "";
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  const auto names = EnumNames(E{});
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (name == names[index]) return static_cast<E>(index);
  }
  return std::nullopt;
}

}  // namespace kalvora
