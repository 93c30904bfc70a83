// The exchange's counter on the main screen. It counts the durians that unlock its button, and a
// speech bubble says now and then what to do. As the game ships, the button leads nowhere.
#pragma once

#include "cashout/exchange/exchange_widget.hpp"

namespace kalvora {

class Animator;
class Button;

class ExchangeMainUI final : public ExchangeWidget {
 private:
  void Bind(Binder& binder) override;
  void Start() override;
  void OnValueChanged();
  void ExchangeSwitchOnValueChanged(bool isOn);
  Routine ShowBubbleNowAndThen();

  Ref<Button> m_exchangeBtn;
  Ref<Text> m_tips;
  Ref<Animator> m_exchangeAni;
  Ref<Node> m_BubbleObj;
  RoutineHandle bubbleRoutine;
};

}  // namespace kalvora
