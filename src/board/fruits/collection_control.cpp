/*
 * Moves a fruit by timed steps that run side by side. FlyFun starts each movement as a routine of
 * its own and then waits for the same number of seconds, so the durations, not the arrival, set
 * the pace. The end action comes last, after the effect is hidden.
 */
#include "board/fruits/collection_control.hpp"

#include "engine/animation/animator.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "ui/tools.hpp"

namespace kalvora {

void CollectionControl::Bind(Binder& binder) {
  binder.Link("effectObj", effectObj);
  binder.Read("centre", centre);
  binder.Read("minScale", minScale);
  binder.Require("timeToCentre", timeToCentre);
  binder.Require("timeCentreWait", timeCentreWait);
  binder.Require("timeToCollect", timeToCollect);
}

void CollectionControl::Fly(Action endAction, Vec2 target) {
  if (Animator* animator = node().Get<Animator>()) animator->Play("cheer");
  flight = StartRoutine(FlyFun(std::move(endAction), target));
}

Routine CollectionControl::FlyFun(Action endAction, Vec2 target) {
  effectObj->SetActive(true);
  StartRoutine(Tools::FlyToPos(&node(), centre, timeToCentre));
  co_await Seconds{timeToCentre};
  co_await Seconds{timeCentreWait};

  StartRoutine(Tools::FlyToPos(&node(), target, timeToCollect));
  StartRoutine(ScaleAni(minScale, timeToCollect));
  co_await Seconds{timeToCollect};
  effectObj->SetActive(false);
  endAction();
}

Routine CollectionControl::ScaleAni(Vec2 targetScale, float seconds) {
  const Vec2 start = transform().localScale;
  // Time is added before the scale is set, so the last step lands exactly on the target: 0.5
  // seconds in frames of 0.2 give 0.4, 0.8 and 1. With zero seconds the loop is skipped and
  // nothing is divided.
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    transform().localScale = Lerp(start, targetScale, Clamp01(elapsed / seconds));
    co_await NextFrame{};
  }
}

}  // namespace kalvora
