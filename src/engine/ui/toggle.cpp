/*
 * Holds a state of on or off and keeps a group to one choice. Clicks and code both go through
 * Change, which shows the new state, switches off the group's former choice and then raises the
 * event. After a click the knob is put back where it was, and a routine slides it to its new
 * place.
 */
#include "engine/ui/toggle.hpp"

#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr float kKnobSpeed = 700;  // Units a second.

}  // namespace

Toggle* ToggleGroup::Chosen() const {
  for (Toggle* toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void Toggle::SetOn(bool on) { Change(on, true); }

void Toggle::SetOnWithoutNotify(bool on) { Change(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaves the old group first. When the new group is the same one, Chosen would otherwise find
  // this very toggle and switch it off.
  if (group_) std::erase_if(group_->toggles_, [this](Toggle* each) { return each == this; });
  group_ = group;
  if (!group) return;
  if (group->Chosen()) SetOnWithoutNotify(false);
  std::erase_if(group->toggles_, [](Toggle* each) { return !each; });
  group->toggles_.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable() || (on_ && group_)) return;
  const float knobStart = knob_ ? knob_->transform().anchoredPosition.x : 0;
  SetOn(!on_);
  // The code's changes show at once; only the player's are worth a slide.
  if (knob_ && IsRunning()) {
    knob_->transform().anchoredPosition.x = knobStart;
    StartRoutine(SlideKnob());
  }
}

void Toggle::Bind(Binder& binder) {
  Selectable::Bind(binder);
  binder.Read("isOn", on_);
  binder.Read("knobTravel", knobTravel_);
  binder.LinkOptional("whenOn", whenOn_);
  binder.LinkOptional("whenOff", whenOff_);
  binder.LinkOptional("knob", knob_);

  // Joins after isOn is read, so a toggle loaded as on goes off again, without an event, if the
  // group already has a choice.
  SetGroup(node().GetInParents<ToggleGroup>());
}

void Toggle::OnCreate() {
  if (!group_) SetGroup(node().GetInParents<ToggleGroup>());
}

void Toggle::OnEnable() { ShowState(); }

void Toggle::Change(bool on, bool notify) {
  if (on_ == on) return;
  // Looked up before on_ changes, as Chosen might then return this toggle instead of the one to
  // switch off.
  Toggle* const displaced = on && group_ ? group_->Chosen() : nullptr;
  on_ = on;
  ShowState();
  if (displaced) displaced->Change(false, notify);
  // Whoever heard of the displaced one may already have changed this one back.
  if (notify && on_ == on) onValueChanged(on);
}

void Toggle::ShowState() {
  if (whenOn_) whenOn_->SetActive(on_);
  if (whenOff_) whenOff_->SetActive(!on_);
  if (knob_) knob_->transform().anchoredPosition.x = KnobTarget();
}

Routine Toggle::SlideKnob() {
  while (knob_) {
    float& x = knob_->transform().anchoredPosition.x;
    const float step = kKnobSpeed * Time::UnscaledDelta();
    // Holding the target within one step of x keeps the knob from overshooting. With steps of 14
    // units, a knob going from -20 to 20 passes -6 and 8 and then stops at 20.
    x = std::clamp(KnobTarget(), x - step, x + step);
    if (x == KnobTarget()) break;
    co_await NextFrame{};
  }
}

}  // namespace kalvora
