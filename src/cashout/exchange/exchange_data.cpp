/*
 * Sets the exchange's starting values and decides from them whether it is open.
 */
#include "cashout/exchange/exchange_data.hpp"

#include <cstdint>

#include "core/game_data_manager.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

constexpr int kDuriansToUnlock = 10;

}  // namespace

float ExchangeData::GoalsReached(const Data& count, const Data& goal) {
  const std::int64_t divisor = goal.value();  // Wide, as the lowest int over -1 is no int.
  // Both operands are whole numbers, so the fraction is dropped before the cast: 9 over 10 gives
  // 0, and 25 over 10 gives 2.
  return divisor == 0 ? 0 : static_cast<float>(count.value() / divisor);
}

void ExchangeData::ExchangeDataWake() {
  // Overwrites the persisted value, so a switch left on in an earlier run starts off again.
  exchangeSwitch.SetValue(false);
  unlock_exchange_max_Durian.SetValue(kDuriansToUnlock);
}

bool ExchangeData::OpenExchange() const {
  return exchangeSwitch.value() &&
         GoalsReached(GameDataManager::Instance().maxFruitNumber, unlock_exchange_max_Durian) > 0;
}

void ExchangeData::StartStarCountDownTime() {
  starCountDownTime.SetValue(
      VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::starCountDownMaxTime));
}

}  // namespace kalvora
