/*
 * Turns a line's points into quads. Each Draw empties the mesh and walks the segments in order,
 * cutting them into dashes where a dash is set, and AddPiece lays a quad over each piece.
 */
#include "engine/graphics/line_renderer.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void LineRenderer::Bind(Binder& binder) {
  Drawable::Bind(binder);
  binder.Read("color", color);
  binder.Read("width", width);
  binder.Read("dash", dash);
  binder.Read("gap", gap);
  binder.Read("sprite", sprite);
  // A negative gap could cancel the dash, and the loop in Draw would then stop advancing.
  if (gap < 0) binder.Fail("needs a gap of 0 or more");

  std::vector<float> numbers;
  binder.Read("points", numbers);
  if (numbers.size() % 2 != 0) binder.Fail("needs two numbers for each of its points");
  for (std::size_t i = 0; i < numbers.size(); i += 2)
    points.push_back({numbers[i], numbers[i + 1]});
}

void LineRenderer::Draw(DrawList& list) {
  mesh_.clear();
  float nextDash = 0;  // From the segment's start. Below 0, a dash continues round the corner.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 start = points[i - 1];
    if (dash <= 0) {
      AddPiece(start, points[i]);
      continue;
    }
    const float length = Distance(start, points[i]);
    const auto at = [&](float distance) {
      return Lerp(start, points[i], Clamp01(distance / length));
    };
    for (; nextDash < length; nextDash += dash + gap) {
      AddPiece(at(nextDash), at(nextDash + dash));
      // A dash that passes the corner keeps its start. With dash 3, gap 1 and a length of 5, the
      // dash at 4 gives -1 below and so covers 0 to 2 of the next segment.
      if (nextDash + dash > length) break;
    }
    nextDash -= length;
  }
  list.Add(mesh_, LocalToScreen(), {.tint = color});
}

void LineRenderer::AddPiece(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  if (along == Vec2{}) return;
  // Maps the unit quad's x along the piece and its y across it, scaled to the width. A zero length
  // has returned above, as it would divide by 0 here.
  const Affine place{along, Vec2{along.y, -along.x} * (width / along.Length()), from};
  Quad& piece = mesh_.emplace_back(Quad::Of({{0, -0.5f}, {1, 1}}, kWhite, sprite));
  for (Vertex& corner : piece.corners) corner.position = place(corner.position);
}

}  // namespace kalvora
