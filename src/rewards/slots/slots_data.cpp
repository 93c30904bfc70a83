#include "rewards/slots/slots_data.hpp"

#include "engine/json/record.hpp"

namespace kalvora::PopUpUI {

std::optional<SlotType> SlotsData::Prize() const {
  const auto prize = ParseEnum<SlotType>(reward);
  return prize == SlotType::max ? std::nullopt : prize;
}

void SlotsData::Describe(JsonFields& field) {
  field("id", id);
  field("reward", reward);
  field("random", random);
  field("amount", amount);
  field("name", name);
  field("goods_id", goods_id);
}

}  // namespace kalvora::PopUpUI
