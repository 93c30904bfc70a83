// Spins a node of the interface clockwise, by `speed` degrees a frame.
#pragma once

#include <cmath>

#include "engine/templates/binder.hpp"

namespace kalvora {

// The angle stays within one turn, where a float is still fine enough for small steps.
inline void TurnClockwise(Transform& transform, float degrees) {
  transform.localRotation = std::fmod(transform.localRotation - degrees, 360.0f);
}

class Rotate final : public Component {
 private:
  void Bind(Binder& binder) override { binder.Read("speed", speed); }
  void Update() override { TurnClockwise(transform(), speed); }

  float speed = 2;
};

}  // namespace kalvora
