// Draws the canvases from back to front, and in each a node before its children.

#include <ranges>

#include "engine/graphics/draw_list.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/greyscale.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/surfaces.hpp"

namespace kalvora {
namespace {

// How far a mesh is taken to reach beyond its rectangle, in screen units.
constexpr Vec2 kOverhang{300, 300};

void Draw(DrawList& list, Graphic& graphic, const Surface& surface) {
  const Rect bounds = surface.toScreen.MapBounds(graphic.transform().LocalRect());
  const Rect reach{bounds.min - kOverhang, bounds.size + kOverhang * 2};
  if (graphic.color().a <= 0 || reach.Intersection(surface.clip).IsEmpty()) return;

  const DrawStyle style{.tint = kWhite.WithAlpha(surface.alpha), .clip = surface.clip};
  if (!surface.grey) return list.Add(graphic.mesh(), surface.toScreen, style);
  for (const Quad& quad : graphic.mesh()) list.Add(InGreyscale(quad), surface.toScreen, style);
}

void DrawTree(DrawList& list, const Node& node, const Surface& surface) {
  if (surface.alpha <= 0 || surface.clip.IsEmpty()) return;
  ForEachRunning<Graphic>(node, [&](Graphic& graphic) { Draw(list, graphic, surface); });
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (SharesCanvas(child)) DrawTree(list, child, Enter(child, surface, Purpose::Drawing));
  }
}

}  // namespace

void DrawInterface(DrawList& list) {
  const Canvas* curtain = Canvas::Curtain();
  const auto isHidden = [curtain](const Canvas* canvas) { return curtain && canvas != curtain; };
  for (const Canvas* canvas : Canvas::All() | std::views::drop_while(isHidden)) {
    DrawTree(list, canvas->node(), SurfaceOf(canvas->node(), Purpose::Drawing));
  }
}

}  // namespace kalvora
