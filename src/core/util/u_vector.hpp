// The text forms in which points are stored.
#pragma once

#include <optional>
#include <string_view>

namespace kalvora {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// Reads vectors such as "(1.5, -2.25, 0.0)". The parentheses are optional, and further components
// are ignored. A text of another form gives an error line and nothing.
namespace W::U_Str_Extren {

std::optional<Vec3> ToVec3(std::string_view text);

}  // namespace W::U_Str_Extren

}  // namespace kalvora
