// The base of the controls. A control catches the pointer in its node's whole rectangle, dips
// under the finger and turns grey while it is off. Both show in the drawing alone: the node's scale
// and hit area stay as they are.
#pragma once

#include "engine/ui/pointer.hpp"
#include "engine/ui/widget.hpp"

namespace kalvora {

class Selectable : public Widget, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;

  bool IsInteractable() const { return interactable && IsRunning(); }
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void Decorate(Surface& surface, const Rect& rect) const override;
  bool CatchesPointer() const override { return true; }

 protected:
  // `dip` is the scale at which the control is drawn while pressed.
  explicit Selectable(float dip = 1) : dip_(dip) {}

  // interactable, dip, greyWhenOff
  void Bind(Binder& binder) override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);
  float DrawnScale() const;

  float dip_;
  bool greyWhenOff_ = true;
  bool pressed_ = false;
  float scaleAtChange_ = 1;
  double changedAt_ = 0;
};

}  // namespace kalvora
