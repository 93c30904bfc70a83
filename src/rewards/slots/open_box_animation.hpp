// Plays a box's one clip, "animation", once.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class Animator;

class OpenBoxAnimation final : public Component {
 public:
  void StartAnimation();
  // Hides the box, which otherwise stays in its last pose.
  void OnAnimationEnd();

 private:
  void Bind(Binder& binder) override;

  Ref<Animator> animationView;
};

}  // namespace kalvora
