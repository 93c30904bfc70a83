// The game's fonts, and all that the font libraries do for us: shaping, finding word breaks and
// filling outlines. Lengths are in ems, with y up from the baseline, so nothing here depends on a
// text's size.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kalvora::Fonts {

struct PlacedGlyph {
  int font = 0;
  unsigned id = 0;
  float x = 0;
  float y = 0;

  friend auto operator<=>(const PlacedGlyph&, const PlacedGlyph&) = default;
};

// Characters that are set as one and never parted: a letter with its marks.
struct Cluster {
  std::size_t begin = 0;  // The range of its characters.
  std::size_t end = 0;
  float advance = 0;
  std::vector<PlacedGlyph> glyphs;  // None if it is not visible.
  bool missing = false;             // No font has it: it shows a replacement mark.
};

// Each character is set in the first font that has it. The clusters cover the text, in order.
std::vector<Cluster> Shape(std::u32string_view text);

// For each character, whether Unicode's rules let a line end after it.
std::vector<bool> FindWordBreaks(std::u32string_view text);

Rect InkBounds(std::span<const PlacedGlyph> glyphs);

// How much of each pixel is covered, from 0 to 255. Rows from the top.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

// Draws the glyphs, grown by `growth` on all sides, so that `area` fills the coverage exactly.
void Rasterize(std::span<const PlacedGlyph> glyphs, float growth, const Rect& area,
               Coverage& coverage);

}  // namespace kalvora::Fonts
