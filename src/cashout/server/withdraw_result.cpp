/*
 * Pairs the JSON keys of the submit reply with its fields; the review's part is a nested record
 * with its own keys.
 */
#include "cashout/server/withdraw_result.hpp"

#include "engine/json/record.hpp"

namespace kalvora {

void AutoReviewReduce::Describe(JsonFields& field) {
  field("status", status);
  field("reduce_coin", reduce_coin);
}

void WithdrawResult::Describe(JsonFields& field) {
  field("status_msg", status_msg);
  field("return_coin", return_coin);
  field("auto_review_reduce", auto_review_reduce);
}

}  // namespace kalvora
