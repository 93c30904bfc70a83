// The text forms in which points are stored. A text of another form gives an error line and
// nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/vec3.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

// Points with whole coordinates: "12-300&5-0". As "-" separates, none may be negative.
namespace U_Vector {

std::string Vector_to_String(Vec2 point);
std::string VectorS_to_String(const std::vector<Vec2>& points);
std::optional<Vec2> String_to_Vector(std::string_view text);
// The empty text is the empty list.
std::vector<Vec2> String_to_VectorS(std::string_view text);

}  // namespace U_Vector

// Reads vectors such as "(1.5, -2.25, 0.0)". The parentheses are optional, and further components
// are ignored.
namespace W::U_Str_Extren {

std::optional<Vec2> ToVec2(std::string_view text);
std::optional<Vec3> ToVec3(std::string_view text);
std::optional<Quaternion> ToQ(std::string_view text);

}  // namespace W::U_Str_Extren

}  // namespace kalvora
