/*
 * Maps the reply's JSON names to the record's members and turns the amounts that arrive as text
 * into numbers, so that "0.5" becomes 0.5.
 */
#include "rewards/server/prem_data.hpp"

#include "engine/base/strings.hpp"
#include "engine/json/record.hpp"

namespace kalvora {

double PremData::Cash() const { return ParseNumber<double>(reward_cash).value_or(0); }

float PremData::Bonus() const { return ParseNumber<float>(bonus).value_or(0); }

// A member that is not listed here is not read from the reply and keeps its default.
void PremData::Describe(JsonFields& field) {
  field("amount", amount);
  field("random", random);
  field("reward_type", reward_type);
  field("interval_time", interval_time);
  field("reward_cash", reward_cash);
  field("symbol", symbol);
  field("has_next", has_next);
  field("double_times", double_times);
  field("isWithdrawRebate", isWithdrawRebate);
  field("bonus", bonus);
  field("bonus_countdown", bonus_countdown);
  field("sceneParams", sceneParams);
}

}  // namespace kalvora
