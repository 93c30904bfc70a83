// Breaks a shaped text into lines and finds the size at which they fit a box.
#pragma once

#include <vector>

#include "engine/text/shaped_text.hpp"
#include "engine/text/text_style.hpp"

namespace kalvora {

struct TextLine {
  std::size_t begin = 0;  // The range of its clusters.
  std::size_t end = 0;
  float widthEms = 0;  // Without white space at its end.
};

struct TextLayout {
  // A side of the box that has no length sets no limit.
  static TextLayout Fit(const ShapedText& text, const TextStyle& style, Vec2 box);

  Vec2 Extent() const;
  bool FitsIn(Vec2 box) const;
  // Where a line's baseline starts when the lines are aligned in the box.
  Vec2 Origin(std::size_t line, const Rect& box, TextAlign align) const;

  float fontSize = 0;
  float lineDistance = 0;
  std::vector<TextLine> lines;
};

}  // namespace kalvora
