// Makes a chest's picture hop and rattle twice every few seconds, to say that it is ready.
#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class BoxRockAnimation final : public Component {
 public:
  // Ignored while it is started.
  void StartAnimation();
  // Starts another loop whether one runs or not.
  void Play();
  // Puts the picture back at rest.
  void StopAnimation();

 private:
  void Bind(Binder& binder) override;

  void SetJump(bool jump);
  void StartHops();
  void ComeToRest();

  Ref<Node> jumpPic;
  Tween seq;
  bool isStarted = false;
};

}  // namespace kalvora
