// The last step of every form: hands a cash-out to the server and covers the screen until it
// answers.
#pragma once

#include <string_view>

namespace kalvora {

struct CashOutRequest {
  int goodsId = 0;
  // Only a gift card has one; a channel's account is in `extra`.
  std::string_view drawAccount = "";
  std::string_view factory = "";
  std::string_view extra = "";
  std::string_view category = "withdraw";
  std::string_view scene = "";
};

void SubmitCashOut(const CashOutRequest& request);

}  // namespace kalvora
