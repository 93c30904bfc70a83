/*
 * Shows the stars against their goal, and a countdown that outlives the widget. The routine lowers
 * starCountDownTime once a second, and each change comes back through CountDownOnValueChanged,
 * which renews the text and starts the routine if none is running. So setting the time above 0 is
 * enough to start the countdown while a StarMainUI listens.
 */
#include "cashout/exchange/star_main_ui.hpp"

#include "cashout/exchange/exchange_data.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/tools.hpp"

namespace kalvora {
namespace {

// It runs on the exchange's data, and so goes on through a scene load.
struct StarCountDown {
  RoutineHandle routine;

  bool countDownTimeStart() const { return routine.IsRunning(); }
};

Routine CountDown() {
  Data& secondsLeft = ExchangeData::Instance().starCountDownTime;
  while (secondsLeft.value() > 0) {
    co_await Seconds{1};
    // Read anew after the wait, as the value may have changed meanwhile. The max stops it at 0: a
    // value already at 0 gives 1 - 1.
    secondsLeft.SetValue(std::max(secondsLeft.value(), 1) - 1);
  }
}

void StarOnClick() { Log::Info("弹出星星收集界面"); }

}  // namespace

void StarMainUI::Bind(Binder& binder) {
  ExchangeWidget::Bind(binder);
  binder.Link("m_timeText", m_timeText);
  binder.Link("m_StarPopBtn", m_StarPopBtn);
}

void StarMainUI::Start() {
  ExchangeData& data = ExchangeData::Instance();
  m_StarPopBtn->onClick.Subscribe(this, StarOnClick);
  Track(data.collectStar, data.needMaxStar);
  data.starCountDownTime.OnValueChanged.Subscribe(this, &StarMainUI::CountDownOnValueChanged);
  data.exchangeSwitch.OnValueChanged.Subscribe(&node(), &Node::SetActive);
  CountDownOnValueChanged(data.starCountDownTime.value());
  node().SetActive(data.exchangeSwitch.value());
}

void StarMainUI::CountDownOnValueChanged(int secondsLeft) {
  m_timeText->node().SetActive(secondsLeft > 0);
  if (secondsLeft <= 0) return;
  m_timeText->SetText(Tools::ConvertSecondsToTimeString(secondsLeft));
  StarCountDown& countDown = AppState<StarCountDown>();
  // The routine's own ticks arrive here too, and without this check each would start another
  // routine.
  if (countDown.countDownTimeStart()) return;
  countDown.routine = ExchangeData::Instance().StartRoutine(CountDown());
}

}  // namespace kalvora
