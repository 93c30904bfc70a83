/*
 * Steps through the two clips by means of two flags: StartAnimation plays the first, and the
 * completions reported by the Animator move the run on. OnClipCompleted tells from
 * isStartedCirculate which clip has ended, raises the matching event, and then either plays the
 * second clip or hides the nodes.
 */
#include "rewards/slots/slot_box_rock_animation.hpp"

#include "engine/animation/animator.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void SlotBoxRockAnimation::StartAnimation() {
  if (!isStartedOpen) PlayBoxOpen();
}

void SlotBoxRockAnimation::StopAnimation() {
  isStartedOpen = false;
  isStartedCirculate = false;
  SetShown(false);
}

void SlotBoxRockAnimation::PlayBoxOpen() {
  isStartedOpen = true;
  Play(playName1);
}

void SlotBoxRockAnimation::PlayBoxCirculate() {
  if (!isStartedOpen || isStartedCirculate) return;
  isStartedCirculate = true;
  Play(playName2);
}

void SlotBoxRockAnimation::Bind(Binder& binder) {
  binder.Link("animationView", animationView);
  binder.Require("playName1", playName1);
  binder.Require("playName2", playName2);
}

void SlotBoxRockAnimation::OnCreate() {
  animationView->OnCompleted.Subscribe(this, &SlotBoxRockAnimation::OnClipCompleted);
}

void SlotBoxRockAnimation::Play(const std::string& clip) {
  SetShown(true);
  // A hidden parent keeps the view inactive even after SetShown, and then no clip is started.
  if (animationView->node().IsActiveInHierarchy()) animationView->Play(clip, false);
}

void SlotBoxRockAnimation::SetShown(bool shown) {
  animationView->node().SetActive(shown);
  node().SetActive(shown);
}

// A subscriber may close the popup that this is part of.
void SlotBoxRockAnimation::OnClipCompleted() {
  if (!isStartedOpen) return;
  if (!isStartedCirculate) {
    BoxOpenCallBack();
    if (IsAlive()) PlayBoxCirculate();
    return;
  }
  // Dropped before BoxEnd is raised, so a later clip cannot report another end.
  animationView->OnCompleted.Unsubscribe(this);
  BoxEnd();
  if (IsAlive()) StopAnimation();
}

}  // namespace kalvora
