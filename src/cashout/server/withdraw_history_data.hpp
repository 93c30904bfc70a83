// The history reply: the player's past cash-outs, in the order in which they are shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvora {

class JsonFields;

struct WithdrawHistorydatalist {
  std::int64_t time_stamp = 0;  // Unix seconds.
  std::string amount;
  std::string status;
  int status_int = 0;  // 4, 5 and 9 are successes, 8 and 10 failures.
  std::string remark;  // Why it failed.

  void Describe(JsonFields& field);
};

struct WithdrawHistorydata {
  std::vector<WithdrawHistorydatalist> list;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
