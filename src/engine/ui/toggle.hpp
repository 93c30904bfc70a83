// A control that is on or off: a switch, a checkbox, or in a ToggleGroup one choice of several.
#pragma once

#include <vector>

#include "engine/base/event.hpp"
#include "engine/ui/selectable.hpp"

namespace kalvora {

class Toggle;

// Lets at most one of its toggles be on, and no click switch that one off.
// A toggle joins the nearest group above it.
class ToggleGroup : public Component {
 public:
  // The toggle that is on, if any.
  Toggle* Chosen() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public ClickHandler {
 public:
  Toggle() : Selectable(kDip) {}

  // Raised by every change, the player's or the code's.
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  // isOn, knobTravel; optional links: whenOn and whenOff (shown in that state only), and
  // knob, which slides to x = knobTravel when on and to the opposite when off.
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  static constexpr float kDip = 0.96f;

  void Change(bool on, bool notify);
  void ShowState();
  float KnobTarget() const { return on_ ? knobTravel_ : -knobTravel_; }
  Routine SlideKnob();

  bool on_ = false;
  Ref<ToggleGroup> group_;
  Ref<Node> whenOn_;
  Ref<Node> whenOff_;
  Ref<Node> knob_;
  float knobTravel_ = 0;
};

}  // namespace kalvora
