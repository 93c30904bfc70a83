// What the slot features agree on.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/app_state.hpp"
#include "rewards/slots/slots_data.hpp"

namespace kalvora {

class Sprite;

namespace SlotsMgr {

// Set by the developer panel. In the loading screen's test mode it means a stretch of three merges.
inline bool& isUseFastSlots() {
  struct Switch {
    bool isOn = false;
  };
  return AppState<Switch>().isOn;
}

// The index of the cash prize.
constexpr int luckwithdraw = static_cast<int>(PopUpUI::SlotType::rwd_withdraw);

// Where the prize lies on a reel, as a share of a turn: seven 0, coin 0.25, cash 0.5, durian 0.75.
constexpr float PrizeValue(PopUpUI::SlotType prize) {
  return static_cast<float>(prize) / static_cast<float>(PopUpUI::SlotType::max);
}

// Seconds that a spin waits for the server.
int intSlotsMaxWaitTime();

// The picture for the player's country in that resource folder; null if there is none.
const Sprite* CountryPicture(std::string_view folder);

// Reports how a spin has ended.
void Finder(const std::string& eventName, const std::string& content, const std::string& from);

}  // namespace SlotsMgr
}  // namespace kalvora
