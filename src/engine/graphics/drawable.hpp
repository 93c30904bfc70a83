// The base of what is seen on the board, under the interface. While it runs, it is drawn every
// frame: lower orders first, and of equal orders the one that was enabled first.
//
// Attribute: order (0).
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class DrawList;

// Sprites and texts are measured in screen units, of which a world unit has this many.
constexpr float kScreenUnitsPerWorldUnit = 192;

class Drawable : public Component {
 public:
  int order = 0;

  virtual void Draw(DrawList& list) = 0;

  // Draws all that are running, in their order.
  static void DrawAll(DrawList& list);

 protected:
  // A subclass that overrides one of these calls it too.
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;

  // From the node's own space, in world units with y down, to screen space.
  Affine LocalToScreen() const;
  // The same for a mesh around the node that is built as the interface builds its own: in screen
  // units with y up. It comes out upright.
  Affine UprightToScreen() const;
};

}  // namespace kalvora
