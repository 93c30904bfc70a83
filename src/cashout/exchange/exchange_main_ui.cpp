/*
 * Shows the durians against their unlock goal and swaps between a locked and an unlocked look.
 * Start subscribes to the values and then calls both handlers once itself, so that the first view
 * matches what is stored. After that a changed count refreshes the look, while the switch shows or
 * hides the whole node and starts or stops the bubble.
 */
#include "cashout/exchange/exchange_main_ui.hpp"

#include "cashout/exchange/exchange_data.hpp"
#include "core/game_data_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {
namespace {

constexpr float kBubbleShownSeconds = 2;
constexpr float kBubbleHiddenSeconds = 60;

}  // namespace

void ExchangeMainUI::Bind(Binder& binder) {
  ExchangeWidget::Bind(binder);
  binder.Link("m_exchangeBtn", m_exchangeBtn);
  binder.Link("m_tips", m_tips);
  binder.Link("m_exchangeAni", m_exchangeAni);
  binder.Link("m_BubbleObj", m_BubbleObj);
}

void ExchangeMainUI::Start() {
  ExchangeData& data = ExchangeData::Instance();
  Data& durians = GameDataManager::Instance().maxFruitNumber;
  Track(durians, data.unlock_exchange_max_Durian);
  for (Data* value : {&durians, &data.collectFragmentTime, &data.unlock_exchange_max_Durian}) {
    value->OnValueChanged.Subscribe(this, &ExchangeMainUI::OnValueChanged);
  }
  data.exchangeSwitch.OnValueChanged.Subscribe(this, &ExchangeMainUI::ExchangeSwitchOnValueChanged);
  OnValueChanged();
  ExchangeSwitchOnValueChanged(data.exchangeSwitch.value());
}

void ExchangeMainUI::OnValueChanged() {
  const ExchangeData& data = ExchangeData::Instance();
  const bool isUnlocked =
      GameDataManager::Instance().maxFruitNumber.value() >= data.unlock_exchange_max_Durian.value();
  m_gaugeX->node().SetActive(!isUnlocked);
  m_exchangeBtn->interactable = isUnlocked;
  // The locked text has the goal of 10 written into it, so a new kDuriansToUnlock needs a new text
  // here too.
  m_tips->SetText(isUnlocked ? "收集碎片领取奖励" : "需要10个榴莲获得奖励");
  // The first fragment turns the animation on, and nothing here turns it off again.
  if (data.collectFragmentTime.value() > 0) m_exchangeAni->SetEnabled(true);
}

void ExchangeMainUI::ExchangeSwitchOnValueChanged(bool isOn) {
  node().SetActive(isOn);
  // Stopped in both cases, so that a second "on" restarts the loop instead of adding another.
  bubbleRoutine.Stop();
  if (isOn) bubbleRoutine = StartRoutine(ShowBubbleNowAndThen());
}

// Has no end of its own; bubbleRoutine stops it. One round lasts 62 seconds, 2 with the bubble and
// 60 without.
Routine ExchangeMainUI::ShowBubbleNowAndThen() {
  while (true) {
    m_BubbleObj->SetActive(true);
    co_await Seconds{kBubbleShownSeconds};
    m_BubbleObj->SetActive(false);
    co_await Seconds{kBubbleHiddenSeconds};
  }
}

}  // namespace kalvora
