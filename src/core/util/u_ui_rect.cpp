/*
 * Measures the world rectangles of interface nodes, finds their canvas and places them within
 * their parent. WorldRect leaves rotation out and serves Overlaps, while GetReal_Rect applies the
 * full transform. The node pointers are tested with IsMissing before they are followed.
 */
#include "core/util/u_ui_rect.hpp"

#include "core/util/missing_node.hpp"
#include "core/util/u_hierarchy.hpp"
#include "engine/ui/canvas.hpp"

namespace kalvora::W::U_UiRect {

Rect WorldRect(const Node* rect) {
  if (IsMissing(rect)) return {};
  const Transform& transform = rect->transform();
  const Vec2 size = transform.Size() * transform.WorldScale();
  // The position is where the pivot lies, so the corner is found by going back: size 100 x 50 with
  // a central pivot at (200, 100) starts at (150, 75).
  return {transform.Position() - size * transform.pivot, size};
}

bool Overlaps(const Node* a, const Node* b, bool allowInverse) {
  if (IsMissing(a) || IsMissing(b)) return false;
  const auto area = [allowInverse](const Node* node) {
    const Rect rect = WorldRect(node);
    // A mirrored rectangle has its min beyond its Max, and the comparisons below would then hold
    // only if the other one reached across all of it. Between puts the corners in order.
    return allowInverse ? Rect::Between(rect.min, rect.Max()) : rect;
  };
  const Rect first = area(a);
  const Rect second = area(b);
  return first.min.x < second.Max().x && second.min.x < first.Max().x &&
         first.min.y < second.Max().y && second.min.y < first.Max().y;
}

Rect GetReal_Rect(const Node* rect) {
  if (IsMissing(rect)) return {};
  const Affine toWorld = rect->transform().LocalToWorld();
  const Rect local = rect->transform().LocalRect();
  // The corner is mapped as a point, the size as a direction without the translation. Turned by 90
  // degrees, an unscaled 100 x 50 gives (-50, 100).
  return {toWorld(local.min), toWorld.MapVector(local.size)};
}

Vec2 GetReal_LeftDown(const Node* rect) { return GetReal_Rect(rect).min; }
Vec2 GetReal_Size(const Node* rect) { return GetReal_Rect(rect).size; }

Canvas* GetCanvas(Node* node) {
  if (IsMissing(node)) return nullptr;
  Node* root = node;
  while (root->parent()) root = root->parent();
  U_Hierarchy::Nodes holders = U_Hierarchy::GetChildren(root, true);
  std::erase_if(holders, [](const Node* each) { return !each->Get<Canvas>(); });
  for (const Node* holder : holders) {
    // A sole canvas is returned even if the node is not below it. Among several the first one
    // around the node wins, so the outermost is found only while the list names parents before
    // their children.
    if (holders.size() == 1 || node->IsAtOrBelow(*holder)) return holder->Get<Canvas>();
  }
  return nullptr;
}

void SetHefuqiYiyangda(Node* rect) {
  if (!IsMissing(rect)) rect->transform().Stretch();
}

void SetMiddleMiddle(Node* rect) {
  if (IsMissing(rect)) return;
  rect->transform().pivot = {0.5f, 0.5f};
  rect->transform().Stretch();
}

void SetLeftUp(Node* rect) {
  if (!IsMissing(rect)) rect->transform().anchorMin = rect->transform().anchorMax = {0, 1};
}

void SetPos(Node* rect, Corner corner) {
  if (IsMissing(rect) || IsMissing(rect->parent())) return;
  // The corners count down three columns, from the left.
  const int column = static_cast<int>(corner) / 3;
  // Relies on the order of Corner: rightUp is 6, so column 2 and row 0 give the direction (1, 1),
  // and in a parent of 800 x 600 the position (400, 300).
  const int row = static_cast<int>(corner) % 3;
  const Vec2 direction{static_cast<float>(column - 1), static_cast<float>(1 - row)};
  rect->transform().anchoredPosition = direction * rect->parent()->transform().Size() / 2;
}

}  // namespace kalvora::W::U_UiRect
