// Fades a node and all below it, or lets the pointer through them.
#pragma once

#include "engine/animation/fadeable.hpp"
#include "engine/ui/widget.hpp"

namespace kalvora {

class CanvasGroup : public Widget, public Fadeable {
 public:
  float alpha = 1;
  bool blocksPointer = true;

  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }

  void Constrain(Surface& surface, const Rect& rect) const override;

 protected:
  void Bind(Binder& binder) override;
};

}  // namespace kalvora
