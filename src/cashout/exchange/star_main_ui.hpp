// The exchange's star counter on the main screen, with the countdown of the collection.
#pragma once

#include "cashout/exchange/exchange_widget.hpp"

namespace kalvora {

class Button;

class StarMainUI final : public ExchangeWidget {
 private:
  void Bind(Binder& binder) override;
  void Start() override;
  void CountDownOnValueChanged(int secondsLeft);

  Ref<Text> m_timeText;
  Ref<Button> m_StarPopBtn;
};

}  // namespace kalvora
