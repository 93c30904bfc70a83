/*
 * Turns a list of screen rectangles into quads, a faint fill with four edges for each. SetDrawInfo
 * stores the list and marks the mesh dirty, and BuildMesh draws it.
 */
#include "ui/texts/draw_rect.hpp"

#include "engine/base/app_state.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {
namespace {

constexpr Color kEdgeColor{1, 0, 0, 1};
constexpr Color kFillColor = kEdgeColor.WithAlpha(0.1f);
constexpr float kEdgeWidth = 2;

}  // namespace

DrawRect* DrawRect::Instance() { return AppState<Ref<DrawRect>>(); }

void DrawRect::SetDrawInfo(std::vector<RectToDrawInfo> list) {
  rectToDrawInfos = std::move(list);
  SetMeshDirty();
}

void DrawRect::OnCreate() { AppState<Ref<DrawRect>>() = this; }

void DrawRect::BuildMesh(Mesh& mesh) {
  for (const auto& [start, end] : rectToDrawInfos) Draw(start, end, mesh);
}

// The rectangles stay where they are on the screen, however the node moves.
void DrawRect::LateUpdate() {
  if (!rectToDrawInfos.empty()) SetMeshDirty();
}

void DrawRect::Draw(Vec2 start, Vec2 end, Mesh& mesh) const {
  // Mesh positions are in the node's own space, hence the inverse. On a rotated node the result is
  // the upright box around the rectangle.
  const Rect rect = transform().LocalToWorld().Inverse().MapBounds(Rect::Between(start, end));
  // A copy, since the push_back below may move the mesh's storage.
  const Quad fill = mesh.emplace_back(Quad::Of(rect, kFillColor));

  const Vec2 half{kEdgeWidth / 2, kEdgeWidth / 2};
  // Starting from the last corner closes the outline.
  Vec2 from = fill.corners.back().position;
  for (const Vertex& corner : fill.corners) {
    const Rect edge = Rect::Between(from, corner.position);
    // An edge from (0, 0) to (10, 0) becomes the box from (-1, -1) to (11, 1).
    mesh.push_back(Quad::Of(Rect::Between(edge.min - half, edge.Max() + half), kEdgeColor));
    from = corner.position;
  }
}

}  // namespace kalvora
