// The exchange's prizes, one to a page, with the progress towards the one in view.
#pragma once

#include <vector>

#include "cashout/exchange/exchange_pop_up.hpp"
#include "cashout/exchange/exchange_records.hpp"

namespace kalvora {

class PageScrollRect;
class PrizeProgress;

namespace PopUpUI {

class ExChangeMain final : public ExchangePopUp<ExChangeMain> {
 public:
  static constexpr char kView[] = "Exchange/ExChangeMain";

  // Shows the prize of that page, if there is one.
  void SetData(int index);

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<PrizeProgress> prize;
  Ref<PageScrollRect> pages;
  Ref<Node> content;
  Ref<Node> shelf;       // Holds the pages and their arrows.
  Ref<Node> arrowStops;  // Where the arrows stand while they lead nowhere.
  std::vector<ExchangeGoodsList> goods_;
};

}  // namespace PopUpUI
}  // namespace kalvora
