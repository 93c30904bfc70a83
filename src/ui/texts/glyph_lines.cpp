/*
 * Finds lines, ranges and bounds by looking only at the quads' corners. The spans returned point
 * into the caller's quads, so they hold only while that storage stays put.
 */
#include "ui/texts/glyph_lines.hpp"

namespace kalvora {
namespace {

bool BeginsLine(const Quad& character, const Quad& previous) {
  const Vec2 step = character.corners.front().position - previous.corners.front().position;
  return step.x < 0 && step.y < 0;
}

}  // namespace

std::vector<std::span<Quad>> SplitIntoLines(std::span<Quad> characters) {
  std::vector<std::span<Quad>> lines;
  std::size_t begin = 0;
  // Runs one past the last character to close the final line; no characters give no lines.
  for (std::size_t end = 1; end <= characters.size(); ++end) {
    if (end < characters.size() && !BeginsLine(characters[end], characters[end - 1])) continue;
    lines.push_back(characters.subspan(begin, end - begin));
    begin = end;
  }
  return lines;
}

std::span<Quad> CharacterRange(std::span<Quad> characters, int begin, int end) {
  // `end` is clamped first, then `begin` to it: of 5 characters, 3 to 9 gives the last two and 7
  // to 9 none.
  end = std::clamp<int>(end, 0, characters.size());
  return characters.first(end).subspan(std::clamp(begin, 0, end));
}

Rect BoundsOf(std::span<const Quad> quads) {
  // Starts at a real corner, since starting at the origin would stretch the bounds to it.
  Rect bounds{quads.front().corners.front().position, {}};
  for (const Quad& quad : quads) {
    for (const Vertex& corner : quad.corners) bounds = bounds.Including(corner.position);
  }
  return bounds;
}

}  // namespace kalvora
