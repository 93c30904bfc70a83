// The base of the exchange's two counters on the main screen: a gauge with "count / goal" on it.
// One that is made while the exchange is off never starts, and so stays hidden for that scene.
#pragma once

#include "core/persisted_value.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class GaugeX;
class Text;

class ExchangeWidget : public Component {
 protected:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  // Lets the gauge follow two values.
  void Track(Data& count, Data& goal);

  Ref<GaugeX> m_gaugeX;

 private:
  Ref<Text> m_gaugeXText;
};

}  // namespace kalvora
