/*
 * Turns colour text into a Color, trying the exact lower-case names first and then hex digits.
 */
#include "engine/base/color.hpp"

#include <charconv>
#include <cstdint>
#include <utility>

namespace kalvora {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},   {"black", kBlack},       {"clear", kClear},
    {"red", {1, 0, 0}},  {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},
    {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}},  {"yellow", {1, 1, 0}},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (text == name) return color;
  }
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is no hex digit; eight digits just fill the
  // 32 bits, so none overflow.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff8000" reads as 0xff8000 and becomes 0xff8000ff, which is opaque.
  if (!hasAlpha) bits = bits << 8 | 0xff;
  return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

}  // namespace kalvora
