// The small button beside the slot box. It appears, with its two hints, once the slot progress has
// passed an online threshold; after a slot ad it counts down to the next. Its template says what a
// press leads to.
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Button;
class Text;

class SlotAdButtonContrl final : public Component {
 public:
  void ButtonCouldClick();
  void StartCountDown();

  // Notes that a slot ad has been watched, and starts the countdown.
  void OnSlotAdWatched();
  // Brings the hints back in a minute, if the button can be pressed then.
  void ShowTipsLater();

 private:
  void Bind(Binder& binder) override;
  void Start() override;

  void LoadFinshOnChanged(int value);
  void OnValueChanged();
  void SlotAdButtonOnClick();
  void SetReady(bool ready);
  void SetHintsShown(bool shown);
  static Routine CountDown(Ref<SlotAdButtonContrl> self);

  bool firstShow = true;  // Its state has yet to be decided.
  RoutineHandle countDown;

  Ref<Button> button;
  Ref<Node> videoImage;
  Ref<Text> countDownTime;
  Ref<Node> qipaoTishi;  // The speech bubble,
  Ref<Node> tutorial;    // and the pointing hand.
};

}  // namespace kalvora
