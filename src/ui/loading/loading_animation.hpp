// The title screen's entrance, in which the name and the fruits drop in. The key A replays it.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class Animator;

class LoadingAnimation final : public Component {
 public:
  void StartAnimation();
  // Hides what was animated.
  void OnEnd();

 private:
  void Bind(Binder& binder) override;
  void Update() override;

  Ref<Animator> graphic;
};

}  // namespace kalvora
