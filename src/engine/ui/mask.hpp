// Clips the drawing and the hit test of its node, and of all below it, to the node's rectangle.
#pragma once

#include "engine/ui/widget.hpp"

namespace kalvora {

class Mask : public Widget {
 public:
  void Constrain(Surface& surface, const Rect& rect) const override {
    surface.clip = surface.clip.Intersection(surface.toScreen.MapBounds(rect));
  }
};

}  // namespace kalvora
