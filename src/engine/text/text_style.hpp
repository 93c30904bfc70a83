// How a text is set. Each field is also a template attribute of the same name; lengths are in
// screen units.
#pragma once

#include <string_view>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

class Attributes;

// Where the lines lie in their box, in fractions from its bottom left. Written "left", "top",
// "bottom right" and so on, or "center".
struct TextAlign {
  float x = 0.5f;
  float y = 0.5f;

  friend constexpr bool operator==(TextAlign, TextAlign) = default;
};

bool ParseAttribute(std::string_view text, TextAlign& value);

struct TextStyle {
  float size = 40;  // The font size.
  // With best fit, a text that does not fit its box shrinks, down to `minSize`.
  bool bestFit = true;
  float minSize = 24;
  bool wrap = true;
  TextAlign align;
  float lineSpacing = 1;  // A factor of the usual distance between lines.
  bool colorTags = true;  // Whether <color=...> and </color> are tags or plain text.

  float outline = 0;  // Its width; a tenth of `size` looks right. It shrinks with the text.
  Color outlineColor = kBlack;
  Vec2 shadow;  // The offset of a soft shadow, such as "0 -4"; there is none at zero.
  Color shadowColor = kBlack.WithAlpha(0.3f);

  void Read(Attributes& attributes);

  friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace kalvora
