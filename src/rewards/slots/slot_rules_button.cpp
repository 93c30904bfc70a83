/*
 * Adds OpenExchangeRules to the click handlers of the Button on its own node, already while the
 * component is bound.
 */
#include "rewards/slots/slot_rules_button.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "ui/ports.hpp"

namespace kalvora {

void SlotRulesButton::Bind(Binder& binder) {
  Button* button = node().Get<Button>();
  if (!button) binder.Fail("needs a Button on its node");
  button->onClick.Subscribe(this, &OpenExchangeRules);
}

}  // namespace kalvora
