#include "ui/texts/text_expand.hpp"

#include <limits>

#include "engine/templates/binder.hpp"
#include "engine/ui/text.hpp"
#include "ui/texts/glyph_lines.hpp"

namespace kalvora {
namespace {

// How far along the line each character is. Marks share their letter's place, and so its number.
std::vector<int> NumberPlaces(std::span<const Quad> line) {
  std::vector<int> places{0};
  for (std::size_t i = 1; i < line.size(); ++i) {
    const bool isMark = line[i].corners.front().position == line[i - 1].corners.front().position;
    places.push_back(places.back() + !isMark);
  }
  return places;
}

}  // namespace

void TextExpand::ModifyMesh(Mesh& mesh) {
  const Text* text = node().Get<Text>();
  if (!text || mesh.empty()) return;
  if (spacing_) Spread(mesh, text->style().align);
  if (gradient_) Tint(mesh);
  if (underline_) Underline(mesh);
}

void TextExpand::Bind(Binder& binder) {
  binder.Read("gradient", gradient_);
  binder.Read("topLeft", topLeft_);
  binder.Read("topRight", topRight_);
  binder.Read("bottomRight", bottomRight_);
  binder.Read("bottomLeft", bottomLeft_);

  binder.Read("spacing", spacing_);
  binder.Read("wordSpace", wordSpace_);
  binder.Read("lineSpace", lineSpace_);

  binder.Read("underline", underline_);
  binder.Read("lineHeight", lineHeight_);
  binder.Read("lineOffset", lineOffset_);
  binder.Read("lineColor", lineColor_);
  binder.Read("lineCentered", lineCentered_);
  if (!binder.Read("lineRanges", lineRanges_)) lineRanges_ = {0, std::numeric_limits<int>::max()};
  if (lineRanges_.size() % 2 != 0) binder.Fail("lineRanges needs pairs of numbers");
}

void TextExpand::Spread(Mesh& mesh, TextAlign align) const {
  const std::vector<std::span<Quad>> lines = SplitIntoLines(mesh);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::vector<int> places = NumberPlaces(lines[row]);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Vec2 shift{(places[i] - places.back() * align.x) * wordSpace_,
                       ((lines.size() - 1) * (1 - align.y) - row) * lineSpace_};
      for (Vertex& corner : lines[row][i].corners) corner.position += shift;
    }
  }
}

void TextExpand::Tint(Mesh& mesh) const {
  const Rect bounds = BoundsOf(mesh);
  for (Quad& quad : mesh) {
    for (Vertex& corner : quad.corners) {
      const Vec2 offset = corner.position - bounds.min;
      const float across = offset.x / bounds.size.x;
      corner.color =
          corner.color * Lerp(Lerp(bottomLeft_, bottomRight_, across),
                              Lerp(topLeft_, topRight_, across), offset.y / bounds.size.y);
    }
  }
}

void TextExpand::Underline(Mesh& mesh) const {
  Mesh bars;
  for (std::size_t i = 0; i + 1 < lineRanges_.size(); i += 2) {
    const std::span<Quad> range = CharacterRange(mesh, lineRanges_[i], lineRanges_[i + 1]);
    for (const std::span<Quad> line : SplitIntoLines(range)) {
      const Rect bounds = BoundsOf(line);
      const float top = lineCentered_ ? bounds.Center().y + lineHeight_ / 2 : bounds.min.y;
      bars.push_back(
          Quad::Of({{bounds.min.x, top - lineHeight_ + lineOffset_}, {bounds.size.x, lineHeight_}},
                   lineColor_));
    }
  }
  mesh.insert(mesh.end(), bars.begin(), bars.end());
}

}  // namespace kalvora
