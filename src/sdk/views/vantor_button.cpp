/*
 * Routes a click to the derived class's OnClick, clearing the button's earlier listeners first so
 * that nothing else answers it.
 */
#include "sdk/views/vantor_button.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace kalvora::Vantor {

void VantorButton::Start() {
  Button* button = node().Get<Button>();
  if (!button) button = &node().Add<Button>();
  button->onClick.Clear();
  button->onClick.Subscribe(this, &VantorButton::OnClick);
}

}  // namespace kalvora::Vantor
