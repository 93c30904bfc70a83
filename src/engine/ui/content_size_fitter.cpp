/*
 * Sets its node's length to the wished one on each axis that is switched on, one axis per layout
 * call.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {

void ContentSizeFitter::SetFits(Axis axis, bool fits) {
  // Returns early so that an unchanged setting causes no new layout.
  if (Fits(axis) == fits) return;
  (axis == Axis::x ? fitsWidth_ : fitsHeight_) = fits;
  MarkLayoutDirty(node());
}

void ContentSizeFitter::Bind(Binder& binder) {
  binder.Read("width", fitsWidth_);
  binder.Read("height", fitsHeight_);
}

void ContentSizeFitter::LayOut(Axis axis) {
  if (Fits(axis)) SetLength(node(), axis, WishOf(node(), axis).length);
}

}  // namespace kalvora
