// The badge of a fruit that carries an exchange fragment. It stays upright while the fruit rolls.
#pragma once

#include "engine/scene/node.hpp"

namespace kalvora {

class Fragment final : public Component {
 public:
  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }

 private:
  void Update() override { transform().SetRotation(0); }
};

}  // namespace kalvora
