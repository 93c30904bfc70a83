/*
 * Works out how a node is drawn or hit from the root downwards: its transform is applied to the
 * parent's surface first, and then its running widgets change the result in the order of the
 * components.
 */
#include "engine/ui/surfaces.hpp"

namespace kalvora {

Surface Enter(const Node& node, Surface surface, Purpose purpose) {
  surface.toScreen = surface.toScreen * node.transform().LocalToParent();
  ForEachRunning<Widget>(node, [&](const Widget& widget) {
    const Rect rect = node.transform().LocalRect();
    if (purpose == Purpose::Drawing) widget.Decorate(surface, rect);
    widget.Constrain(surface, rect);
  });
  return surface;
}

Surface SurfaceOf(const Node& node, Purpose purpose) {
  // Above every canvas the clip is empty.
  return Enter(node, node.parent() ? SurfaceOf(*node.parent(), purpose) : Surface{}, purpose);
}

}  // namespace kalvora
