// The server's answer to a spin of the slots, and the names that travel with it.
#pragma once

#include <optional>
#include <string>

#include "engine/base/enum_names.hpp"

namespace kalvora {

class JsonFields;

namespace PopUpUI {

// How the player came to the spin: by filling the slot box, or through a push notification.
enum class PushSlotType { slots, pushslots, max };
constexpr auto EnumNames(PushSlotType) { return std::array{"slots", "pushslots", "max"}; }

// The prizes. A prize's number is also its index among the views' pictures.
enum class SlotType { rwd_seven, rwd_coin, rwd_withdraw, rwd_durian, max };
constexpr auto EnumNames(SlotType) {
  return std::array{"rwd_seven", "rwd_coin", "rwd_withdraw", "rwd_durian", "max"};
}

// The server also sends the prize's ids, which the game does not read and so does not check.
struct SlotsData {
  std::string reward;  // The name of a SlotType.
  std::string random;  // The token that claims the prize.
  int amount = 0;
  std::string name;  // Of the cash prize's card.

  // Nothing if `reward` names no prize.
  std::optional<SlotType> Prize() const;

  void Describe(JsonFields& field);
};

}  // namespace PopUpUI
}  // namespace kalvora
