// A prize's price tag: what it takes in durians and active days, and what the player has.
#pragma once

#include <string>

#include "cashout/exchange/exchange_pop_up.hpp"

namespace kalvora {

class ItemIcon;
class Text;

namespace PopUpUI {

class ExChangeTag final : public ExchangePopUp<ExChangeTag> {
 public:
  static constexpr char kView[] = "Exchange/ExChangeTag";

  // The prize's picture is this resource path with "Icon" behind it.
  static std::string& path();

  // Shows the server's terms, if there are any.
  void SetData();

 private:
  void Bind(Binder& binder) override;

  Ref<ItemIcon> picture;
  Ref<Text> amountText;
  Ref<Text> balanceText;
  Ref<Node> durianRow;
  Ref<Node> activeDayRow;
};

}  // namespace PopUpUI
}  // namespace kalvora
