// Tells the layout above a node, or its fitter, what size to give it. It wins over the node's
// content.
#pragma once

#include "engine/ui/layout.hpp"

namespace kalvora {

class LayoutElement : public Component {
 public:
  static constexpr float kUnset = -1;

  // After changing any of these, call MarkLayoutDirty.
  Vec2 preferred{kUnset, kUnset};
  // Bounds on what the content asks for.
  Vec2 min;
  Vec2 max{kUnset, kUnset};
  // Its share of the room that is left over in a row or column.
  float flexible = 0;
  // The layout leaves the node alone, as it would a background or a badge.
  bool ignore = false;

 protected:
  // width, height, minWidth, minHeight, maxWidth, maxHeight, flexible, ignore
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kalvora
