// Shows, on its node's Image, how the player's country is paid. A country without a picture in
// resources/paytheod/ keeps the one that the template gives.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class PayTheod final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace kalvora
