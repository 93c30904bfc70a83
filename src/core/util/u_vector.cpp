/*
 * Writes points as text and reads vectors of two to four numbers back. The readers share one
 * template, which splits at a separator and parses the components in order, giving up with an
 * error line at the first that fails. U_Vector splits whole numbers at dashes, while the other
 * namespace strips parentheses and splits floats at commas.
 */
#include "core/util/u_vector.hpp"

#include <array>
#include <tuple>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

template <class Vector, std::size_t Count, class Number>
std::optional<Vector> Read(std::string_view text, char separator) {
  const std::vector<std::string_view> parts = Split(text, separator);
  std::array<float, Count> components{};
  for (std::size_t i = 0; i < Count; ++i) {
    // A missing component fails like an unreadable one: "1,2" read as a Vec3 stops at i = 2.
    const auto number = i < parts.size() ? ParseNumber<Number>(parts[i]) : std::nullopt;
    if (!number) {
      Log::Error("Not a vector of {} numbers: {}", Count, text);
      return std::nullopt;
    }
    components[i] = static_cast<float>(*number);
  }
  return std::apply([](auto... component) { return Vector{component...}; }, components);
}

template <class Vector, std::size_t Count>
std::optional<Vector> ReadParenthesised(std::string_view text) {
  return Read<Vector, Count, float>(ReplaceAll(ReplaceAll(text, "(", ""), ")", ""), ',');
}

}  // namespace

namespace U_Vector {

std::string Vector_to_String(Vec2 point) {
  return fmt::format("{}-{}", SaturatingCast<int>(point.x), SaturatingCast<int>(point.y));
}

std::string VectorS_to_String(const std::vector<Vec2>& points) {
  std::string text;
  for (const Vec2 point : points) text += (text.empty() ? "" : "&") + Vector_to_String(point);
  return text;
}

std::optional<Vec2> String_to_Vector(std::string_view text) {
  return Read<Vec2, 2, int>(text, '-');
}

std::vector<Vec2> String_to_VectorS(std::string_view text) {
  // Answered before splitting, so that the empty list logs no error.
  if (text.empty()) return {};
  std::vector<Vec2> points;
  for (const std::string_view item : Split(text, '&')) {
    const auto point = String_to_Vector(item);
    // One bad item discards the points already read, so a caller cannot tell this from an empty
    // list.
    if (!point) return {};
    points.push_back(*point);
  }
  return points;
}

}  // namespace U_Vector

namespace W::U_Str_Extren {

std::optional<Vec2> ToVec2(std::string_view text) { return ReadParenthesised<Vec2, 2>(text); }
std::optional<Vec3> ToVec3(std::string_view text) { return ReadParenthesised<Vec3, 3>(text); }
std::optional<Quaternion> ToQ(std::string_view text) {
  return ReadParenthesised<Quaternion, 4>(text);
}

}  // namespace W::U_Str_Extren

}  // namespace kalvora
