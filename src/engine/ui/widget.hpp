// What the components of the interface have in common: a say in how their node, and all below it,
// is drawn and hit.
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

// What a node takes over from those above it.
struct Surface {
  Affine toScreen;
  Rect clip;  // In screen space.
  float alpha = 1;
  bool grey = false;
  bool blocksPointer = true;

  // Scales about a point of the node's own space.
  void Zoom(Vec2 center, float scale) {
    toScreen = toScreen * Affine::From(center * (1 - scale), 0, {scale, scale});
  }
};

// The steps count only while the widget is running. `rect` is its node's local rectangle.
class Widget : public Component {
 public:
  // Changes both the drawing and the hit test.
  virtual void Constrain(Surface&, const Rect& /*rect*/) const {}
  // Changes the drawing alone, so that no animation moves a target away from the finger.
  virtual void Decorate(Surface&, const Rect& /*rect*/) const {}
  // Whether the node's rectangle stops the pointer.
  virtual bool CatchesPointer() const { return false; }
};

}  // namespace kalvora
