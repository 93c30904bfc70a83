// Makes the button on its node open the rules, which explain the slots, besides whatever else a
// press does.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class SlotRulesButton final : public Component {
  void Bind(Binder& binder) override;
};

}  // namespace kalvora
