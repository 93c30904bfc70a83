/*
 * Keeps a gauge and its text in step with two values, by subscribing one function to both.
 */
#include "cashout/exchange/exchange_widget.hpp"

#include "cashout/exchange/exchange_data.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/text.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {
namespace {

constexpr float kGaugeSeconds = 1;

}  // namespace

void ExchangeWidget::Bind(Binder& binder) {
  binder.Link("m_gaugeX", m_gaugeX);
  binder.Link("m_gaugeXText", m_gaugeXText);
}

void ExchangeWidget::OnCreate() {
  if (!ExchangeData::Instance().exchangeSwitch.value()) node().SetActive(false);
}

void ExchangeWidget::Track(Data& count, Data& goal) {
  // The references live on in the subscriptions after Track returns, so both values must be
  // long-lived, as those of the singletons are.
  const auto show = [this, &count, &goal] {
    // The gauge gets whole goals and the text the plain counts: at 4 of 10 they get 0 and "4 /
    // 10".
    m_gaugeX->GaugeAnimation(ExchangeData::GoalsReached(count, goal), kGaugeSeconds);
    m_gaugeXText->SetText(fmt::format("{} / {}", count.value(), goal.value()));
  };
  m_gaugeX->Initialize(ExchangeData::GoalsReached(count, goal));
  count.OnValueChanged.Subscribe(this, show);
  goal.OnValueChanged.Subscribe(this, show);
  show();
}

}  // namespace kalvora
