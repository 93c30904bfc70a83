// The rules of the slots and the durians. The settings open it, also while the exchange is off.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;

namespace PopUpUI {

class ExChangeRule final : public PopUpOf<ExChangeRule> {
 public:
  static ExChangeRule* Show() { return Open("ExchangePanel/ExChangeRule"); }

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Button> btnClose;
  Ref<Text> DesText;
};

}  // namespace PopUpUI
}  // namespace kalvora
