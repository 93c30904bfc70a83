// A text with its style, set into a box. Nothing is shaped until somebody measures or draws it,
// and then only once for each text. Boxes are in a space whose y grows up; a side of no length
// sets no limit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/mesh.hpp"
#include "engine/text/text_style.hpp"

namespace kalvora {

// A place between two characters where a caret may stand.
struct CaretStop {
  std::size_t index = 0;  // How many characters come before it.
  float x = 0;            // From the start of the text.
};

class TextBlock {
 public:
  TextBlock();
  ~TextBlock();

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // The width of the longest line, at full size and without wrapping.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  // The font size that best fit arrives at.
  float FittedSize(Vec2 box) const;
  // Whether the glyphs do not fit the box, or the fonts lack one.
  bool Overflows(Vec2 box) const;
  // For a text of one line at full size, from its start to its end.
  std::vector<CaretStop> CaretStops() const;

  // Adds one quad for each visible character, in the text's order, and none for white space or
  // tags. A tag's colour replaces `color` but keeps its opacity.
  void AddGlyphs(const Rect& box, Color color, Mesh& mesh) const;
  // Puts shadows and outlines beneath the mesh's glyphs, wherever those have been moved.
  void AddEffects(Mesh& mesh) const;

 private:
  struct Cache;

  Cache& Shaped() const;
  Cache& LaidOut(Vec2 box) const;

  std::string text_;
  TextStyle style_;
  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace kalvora
