// The prize exchange is a second reward track beside the cash-out: durians unlock it, and fragments
// and stars fill its prizes' bars. It ships switched off. This holds its persisted values, and
// survives scene loads.
#pragma once

#include "core/persisted_value.hpp"
#include "core/singleton.hpp"

namespace kalvora {

class ExchangeData final : public Tool::SingleComponent<ExchangeData> {
 public:
  // How often a count has reached its goal; 0 for a goal of 0.
  static float GoalsReached(const Data& count, const Data& goal);

  // Once per run of the App. Switches the exchange off.
  void ExchangeDataWake();
  // Whether the exchange is on and the player has the durians that unlock it.
  bool OpenExchange() const;
  // Winds the star countdown up; StarMainUI runs it down.
  void StartStarCountDownTime();

  DataBool exchangeSwitch{"exchangeSwitch"};
  Data unlock_exchange_max_Durian{"unlock_exchange_max_Durian"};
  Data collectFragmentTime{"collectFragmentTime"};        // Fragments collected.
  Data exchangeSpawnFruitTime{"exchangeSpawnFruitTime"};  // Fruits made while the switch was on.
  Data collectStar{"collectStar"};
  Data needMaxStar{"needMaxStar"};
  Data starCountDownTime{"starCountDownTime"};  // Seconds left.
};

}  // namespace kalvora
