// Says what the collected stars add to a prize.
#pragma once

#include "cashout/exchange/exchange_pop_up.hpp"

namespace kalvora {

class PrizeProgress;

namespace PopUpUI {

class ExChangeStar final : public ExchangePopUp<ExChangeStar> {
 public:
  static constexpr char kView[] = "Exchange/ExChangeStar";

  // Shows the server's offer, if there is one.
  void SetData();

 private:
  void Bind(Binder& binder) override;

  Ref<PrizeProgress> prize;
};

}  // namespace PopUpUI
}  // namespace kalvora
