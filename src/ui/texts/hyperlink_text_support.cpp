#include "ui/texts/hyperlink_text_support.hpp"

#include <algorithm>

#include "ui/ports.hpp"
#include "ui/texts/glyph_lines.hpp"

namespace kalvora {
namespace {

constexpr float kUnderlineHeight = 4;
constexpr float kUnderlineOverhang = 1;

}  // namespace

void HyperlinkText_Support::BuildMesh(Mesh& mesh) {
  HyperlinkText::BuildMesh(mesh);
  Mesh underlines;
  for (const std::span<Quad> line : LabelLines(mesh)) {
    for (Quad& character : line) {
      for (Vertex& corner : character.corners) corner.color = LinkColor();
    }
    DrawUnderLine(line, underlines);
  }
  mesh.insert(mesh.end(), underlines.begin(), underlines.end());
}

void HyperlinkText_Support::OnLinkClicked(const std::string& target) {
  onHyperlinkClick(target);
  if (IsAlive()) PressSupportButtonAbove(node());
  LogClick(target);
}

void HyperlinkText_Support::DrawUnderLine(std::span<const Quad> line, Mesh& underlines) const {
  // Our quads hug their letters, so the bar hangs below them to stay clear of the ink.
  // White space has no quad, so each character's bar reaches on to the next one: the line runs
  // unbroken under the label's spaces as well.
  const float y = BoundsOf(line).min.y - kUnderlineHeight;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Rect bounds = BoundsOf(line.subspan(i, 1));
    const float right = i + 1 < line.size()
                            ? std::max(bounds.Max().x, BoundsOf(line.subspan(i + 1, 1)).min.x)
                            : bounds.Max().x;
    underlines.push_back(MeshUnderLine({bounds.min.x, y}, {right, y}));
  }
}

Quad HyperlinkText_Support::MeshUnderLine(Vec2 start, Vec2 end) const {
  return Quad::Of(Rect::Between(start - Vec2{kUnderlineOverhang, 0},
                                end + Vec2{kUnderlineOverhang, kUnderlineHeight}),
                  LinkColor());
}

}  // namespace kalvora
