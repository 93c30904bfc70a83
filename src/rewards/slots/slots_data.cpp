/*
 * Reads the server's answer field by field and turns its reward name into a prize.
 */
#include "rewards/slots/slots_data.hpp"

#include "engine/json/record.hpp"

namespace kalvora::PopUpUI {

std::optional<SlotType> SlotsData::Prize() const {
  const auto prize = ParseEnum<SlotType>(reward);
  // The name "max" parses too, but it is the count of the prizes, not one of them.
  return prize == SlotType::max ? std::nullopt : prize;
}

void SlotsData::Describe(JsonFields& field) {
  field("reward", reward);
  field("random", random);
  field("amount", amount);
  field("name", name);
}

}  // namespace kalvora::PopUpUI
