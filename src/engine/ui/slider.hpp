// A value in a range, shown from left to right by the width of a fill and the place of a handle,
// each within its own parent. A read-only slider is a bar: no control, and not in the pointer's
// way.
#pragma once

#include "engine/base/event.hpp"
#include "engine/ui/selectable.hpp"

namespace kalvora {

class Slider : public Selectable, public DragHandler {
 public:
  // Raised by every change, the player's or the code's.
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Kept within the range; what is no number counts as its start.
  void SetValue(float value);
  // From 0 to 1.
  float NormalizedValue() const;

  void SetRange(float minValue, float maxValue);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool CatchesPointer() const override { return !readOnly_; }

 protected:
  // value (from 0 to 1), readOnly; optional links: fill, handle.
  void Bind(Binder& binder) override;

 private:
  void ShowValue();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool readOnly_ = false;
  Ref<Node> fill_;
  Ref<Node> handle_;
};

}  // namespace kalvora
