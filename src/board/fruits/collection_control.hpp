// A durian's flight: to the middle of the screen, where it is cheered, and on to the counter while
// it shrinks. An Animator beside it plays its clip "cheer" meanwhile.
//
// Attributes: centre, minScale; timeToCentre, timeCentreWait and timeToCollect, in seconds.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class CollectionControl final : public Component {
 public:
  // `target` is a world position.
  void Fly(Action endAction, Vec2 target);
  bool IsFlying() const { return flight.IsRunning(); }

 private:
  void Bind(Binder& binder) override;
  Routine FlyFun(Action endAction, Vec2 target);
  Routine ScaleAni(Vec2 targetScale, float seconds);

  Ref<Node> effectObj;  // Shown during the flight.
  Vec2 centre;
  Vec2 minScale{0.1f, 0.1f};
  float timeToCentre = 0;
  float timeCentreWait = 0;
  float timeToCollect = 0;
  RoutineHandle flight;
};

}  // namespace kalvora
