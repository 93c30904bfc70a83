// The hidden way to the host's tools. Two unmarked toggles are tapped in the order first, first,
// second, second, first, all within five seconds.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class Toggle;

class CommissionEntrance final : public Component {
 public:
  // Forgets the taps so far.
  void ResetCount();

 private:
  enum class Side { first, second };

  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnDisable() override { ResetCount(); }

  // Switching a toggle on counts as a tap, and so does switching it off.
  void TogFirst() { Step(Side::first); }
  void TogSecond() { Step(Side::second); }
  void Step(Side tapped);

  // The time for the gesture.
  void StartClick();
  void OnTimeOver() { ResetCount(); }

  Ref<Toggle> togFirst;
  Ref<Toggle> togSecond;
  std::size_t clickCount = 0;
  Timer timer;
};

}  // namespace kalvora
