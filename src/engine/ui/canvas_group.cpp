/*
 * Folds a group's settings into the surface: alphas multiply, and a single false blocksPointer is
 * enough to let the pointer through.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {

void CanvasGroup::Constrain(Surface& surface, const Rect&) const {
  surface.alpha *= Clamp01(alpha);
  surface.blocksPointer &= blocksPointer;
}

void CanvasGroup::Bind(Binder& binder) {
  binder.Read("alpha", alpha);
  binder.Read("blocksPointer", blocksPointer);
}

}  // namespace kalvora
