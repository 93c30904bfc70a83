// The bubble on the main screen that names the next cash-out and shows the coins against its price.
// For a moment after a tap it tells how much is still missing.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class Button;
class GaugeX;
class Text;

class WithdrawBubbleHint final : public Component {
 public:
  // Turns the title into what is still missing.
  void BubbleChanged();

 private:
  void Bind(Binder& binder) override;
  void Start() override;
  void Update() override;

  void UpdateWithdrawBubble();
  void OnValueChanged_Rp();
  void OnTapped();

  Ref<Button> button;
  Ref<Text> title;
  Ref<GaugeX> progress;
  Ref<Text> valueProgress;
  Timer titleTimer_;
};

}  // namespace kalvora
