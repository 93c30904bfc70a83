// Leaves one particle behind each time its node has moved a certain distance.
//
// Attributes: system, the particles; delta, the distance in world units (1).
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class ParticleSystem;

class FootstepsS final : public Component {
 public:
  bool ShowFootsteps = true;

 private:
  void Bind(Binder& binder) override;
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> system;
  float delta = 1;
  Vec2 lastEmit;
};

}  // namespace kalvora
