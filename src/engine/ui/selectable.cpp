/*
 * Turns presses into a short dip of the drawn scale. A press or release stores the scale and the
 * time it starts from, and each drawing blends from there, so nothing has to run every frame.
 */
#include "engine/ui/selectable.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr float kDipSeconds = 0.08f;

}  // namespace

void Selectable::OnPointerDown(const PointerEvent&) { SetPressed(IsInteractable()); }

void Selectable::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Selectable::Decorate(Surface& surface, const Rect& rect) const {
  surface.grey |= greyWhenOff_ && CatchesPointer() && !interactable;
  surface.Zoom(rect.Center(), DrawnScale());
}

void Selectable::Bind(Binder& binder) {
  binder.Read("interactable", interactable);
  binder.Read("dip", dip_);
  binder.Read("greyWhenOff", greyWhenOff_);
}

// With a start of 1 and no press, both ends of the blend are 1, so the control is drawn at full
// size whatever changedAt_ holds.
void Selectable::OnDisable() {
  pressed_ = false;
  scaleAtChange_ = 1;
}

// A press starts from the scale now shown, so that one during the return does not jump. DrawnScale
// reads changedAt_ and pressed_, so it must be asked before they change.
void Selectable::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  // A release starts from the full dip, so that even the quickest tap is seen.
  scaleAtChange_ = pressed ? DrawnScale() : dip_;
  changedAt_ = Time::RealNow();
  pressed_ = pressed;
}

float Selectable::DrawnScale() const {
  const float progress = Clamp01(static_cast<float>(Time::RealNow() - changedAt_) / kDipSeconds);
  return Lerp(scaleAtChange_, pressed_ ? dip_ : 1, progress);
}

}  // namespace kalvora
