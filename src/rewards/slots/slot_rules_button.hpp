// Opens the rules of the game, which explain the slots. A template puts it on any button's node.
#pragma once

#include "sdk/views/vantor_button.hpp"
#include "ui/ports.hpp"

namespace kalvora {

class SlotRulesButton final : public Vantor::VantorButton {
  void OnClick() override { OpenExchangeRules(); }
};

}  // namespace kalvora
