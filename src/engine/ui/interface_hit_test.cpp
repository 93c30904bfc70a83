// What is where on the screen.

#include <ranges>

#include "engine/app/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/surfaces.hpp"

namespace kalvora {
namespace {

// Both the alpha of a blank graphic and the alpha a node inherits are held against this.
constexpr float kLeastVisibleAlpha = 0.01f;

// The axes are parallel or one of them is zero, as on a node scaled to nothing in one direction.
// Such a map has no inverse, so Hit asks this before Catches inverts it.
bool IsFlat(const Affine& map) { return map.xAxis.x * map.yAxis.y == map.xAxis.y * map.yAxis.x; }

// The point is taken back into the node's own space, so a turned node is tested by its true
// rectangle and not by the box around it.
bool Catches(const Node& node, const Surface& surface, Vec2 point) {
  if (!node.transform().LocalRect().Contains(surface.toScreen.Inverse()(point))) return false;
  bool catches = false;
  ForEachRunning<Widget>(node, [&](const Widget& widget) { catches |= widget.CatchesPointer(); });
  return catches;
}

// Last child first and the node itself after them, the reverse of the drawing order, so the first
// hit is the topmost. A failed check here drops the whole branch, but the node's rectangle does
// not: a child that sticks out of it can still be hit.
Node* Hit(Node& node, const Surface& surface, Vec2 point) {
  if (!surface.blocksPointer || !surface.clip.Contains(point) || IsFlat(surface.toScreen)) {
    return nullptr;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node& child = node.Child(i);
    if (!SharesCanvas(child)) continue;
    if (Node* hit = Hit(child, Enter(child, surface, Purpose::Hitting), point)) return hit;
  }
  return Catches(node, surface, point) ? &node : nullptr;
}

// Nothing but a graphic, and that one transparent or switched off.
bool IsBlank(const Node& node) {
  // Get and not FirstRunning, since a graphic that is switched off has to be found too.
  const Graphic* graphic = node.Get<Graphic>();
  if (!graphic || node.ChildCount() > 0 || ControlOf(node)) return false;
  return !graphic->IsRunning() || graphic->color().a < kLeastVisibleAlpha;
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
  // The canvas drawn last lies in front, so it is asked first.
  for (const Canvas* canvas : Canvas::All() | std::views::reverse) {
    Node& root = canvas->node();
    if (Node* hit = Hit(root, SurfaceOf(root, Purpose::Hitting), screenPoint)) return hit;
  }
  return nullptr;
}

bool IsPointerOverInterface() {
  // The bars beside the screen count as its edge, so that a popup's mask covers them too.
  const Vec2 point = Input::PointerPosition();
  // On a screen 1920 wide, a pointer at -50 is tested at 1 and one at 2000 at 1919.
  const Vec2 limit = Screen::Size() - Vec2{1, 1};
  return HitTest({std::clamp(point.x, 1.0f, limit.x), std::clamp(point.y, 1.0f, limit.y)});
}

Selectable* ControlOf(const Node& node) {
  Selectable* control = FirstRunning<Selectable>(node);
  return control && control->CatchesPointer() ? control : nullptr;
}

bool IsVisible(const Node& node) {
  if (!node.IsActiveInHierarchy() || IsBlank(node)) return false;
  const Surface surface = SurfaceOf(node, Purpose::Hitting);
  if (surface.alpha < kLeastVisibleAlpha || IsFlat(surface.toScreen)) return false;

  const Rect bounds = surface.toScreen.MapBounds(node.transform().LocalRect());
  // A node that only groups others has no area to overlap with.
  if (bounds.IsEmpty()) return !surface.clip.IsEmpty();
  // Boxes are compared here, so a turned node may pass with no more than an empty corner of its
  // box inside the clip.
  return !bounds.Intersection(surface.clip).IsEmpty();
}

Rect VisibleRect(const Node& node) {
  return node.transform().WorldRect().Intersection(SurfaceOf(node, Purpose::Hitting).clip);
}

}  // namespace kalvora
