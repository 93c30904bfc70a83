// One reel of the three-reel popup. Its picture is a strip of the four prizes, and its position
// the strip's vertical offset, from 0 to 1. It spins until it has been told where to stop and the
// reel to its left has stopped, then glides onto that prize.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Image;

class LuckTimeItem final : public Component {
 public:
  // Speeds up. `onclose` runs when the reel has stopped.
  void DrawLuck(Action onclose);
  // Slows down, and a little later looks for `result`, a prize value.
  void StopLuck(float result);

  bool HasStopped() const { return m_stop; }

  bool m_upstop = false;  // It may stop.

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void Update() override;

  void SetMoveSpeed();
  Routine SetStopSpeed(float seconds, float result);
  void Turn();
  void Settle();

  Ref<Image> raw;
  Action m_onclose;
  float m_rawy = 0;  // The position.
  float m_result = 0.75f;
  // In turns a second.
  float m_speed = 0;
  float addAniMoveSpeed = 0;  // What the speed tends to.
  bool isAutoStop = false;    // It has been told to stop.
  bool m_stop = false;
};

}  // namespace kalvora
