// Tells the player that a fragment has been collected.
#pragma once

#include "cashout/exchange/exchange_pop_up.hpp"

namespace kalvora::PopUpUI {

class ExChangevideoResult final : public ExchangePopUp<ExChangevideoResult> {
 public:
  static constexpr char kView[] = "Exchange/ExChangevideoResult";
};

}  // namespace kalvora::PopUpUI
