/*
 * Keeps a value within its range and draws it through the anchors of the fill and the handle. The
 * pointer, the template and the code all end in SetValue, which limits the value, redraws it and
 * then raises the event if it changed.
 */
#include "engine/ui/slider.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {

void Slider::SetValue(float value) {
  // NaN fails the comparison and so becomes minValue_; std::clamp would let it through.
  value = value > minValue_ ? std::min(value, maxValue_) : minValue_;
  const bool changed = std::exchange(value_, value) != value;
  // Redrawn even for an equal value, as SetRange may have moved the ends around it.
  ShowValue();
  if (changed) onValueChanged(value);
}

float Slider::NormalizedValue() const {
  return maxValue_ > minValue_ ? Clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0;
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = std::max(minValue, maxValue);
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (readOnly_ || !IsInteractable()) return;
  const Node* part = handle_ ? handle_ : fill_;
  const Transform& track = part ? part->parent()->transform() : transform();
  const Rect rect = track.LocalRect();
  if (rect.size.x <= 0) return;
  // Measured in the track's own space, so its scale and rotation do not matter. On a track from
  // -50 with width 200, x = 0 is a quarter of the way: 2.5 in a range from 0 to 10.
  const float x = track.LocalToWorld().Inverse()(event.position).x;
  SetValue(Lerp(minValue_, maxValue_, (x - rect.min.x) / rect.size.x));
}

void Slider::Bind(Binder& binder) {
  Selectable::Bind(binder);
  binder.Read("value", value_);
  binder.Read("readOnly", readOnly_);
  binder.LinkOptional("fill", fill_);
  binder.LinkOptional("handle", handle_);
  SetValue(value_);
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (fill_) {
    fill_->transform().anchorMin.x = 0;
    fill_->transform().anchorMax.x = share;
    fill_->SetActive(share > 0);
  }
  if (handle_) handle_->transform().anchorMin.x = handle_->transform().anchorMax.x = share;
}

}  // namespace kalvora
