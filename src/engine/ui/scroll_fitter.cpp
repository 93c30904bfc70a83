/*
 * Asks for the height its content wishes plus what surrounds the viewport, and for the width it
 * already has.
 */
#include "engine/ui/scroll_fitter.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {

float ScrollFitter::PreferredWidth() { return transform().Size().x; }

float ScrollFitter::PreferredHeight() {
  // A stretched viewport 20 shorter than the list has a sizeDelta of -20.
  const float insets = -content_->parent()->transform().sizeDelta.y;
  return WishOf(*content_, Axis::y).length + insets;
}

void ScrollFitter::Bind(Binder& binder) { binder.Link("content", content_); }

}  // namespace kalvora
