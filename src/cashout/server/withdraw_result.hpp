// The reply to a submitted cash-out.
#pragma once

#include <string>

namespace kalvora {

class JsonFields;

struct AutoReviewReduce {
  int status = 0;  // 1 when the automatic review took coins back.
  int reduce_coin = 0;

  void Describe(JsonFields& field);
};

struct WithdrawResult {
  std::string status_msg;
  int return_coin = 0;  // The rebate on offer.
  AutoReviewReduce auto_review_reduce;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
