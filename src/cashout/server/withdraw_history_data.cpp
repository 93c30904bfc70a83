/*
 * Pairs the JSON keys of the history reply with the fields of its list and of the entries in it.
 */
#include "cashout/server/withdraw_history_data.hpp"

#include "engine/json/record.hpp"

namespace kalvora {

void WithdrawHistorydatalist::Describe(JsonFields& field) {
  field("time_stamp", time_stamp);
  field("amount", amount);
  field("status", status);
  field("status_int", status_int);
  field("remark", remark);
}

void WithdrawHistorydata::Describe(JsonFields& field) { field("list", list); }

}  // namespace kalvora
