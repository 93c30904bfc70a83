// Plays a chest's two clips, the opening and then the open chest, and reports the end of each. It
// is good for one run, after which it hides itself.
#pragma once

#include <string>

#include "engine/base/event.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Animator;

class SlotBoxRockAnimation final : public Component {
 public:
  // Does nothing while it is running.
  void StartAnimation();
  void StopAnimation();

  void PlayBoxOpen();
  // Once, and only after PlayBoxOpen.
  void PlayBoxCirculate();

  Event<> BoxOpenCallBack;
  Event<> BoxEnd;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void Play(const std::string& clip);
  void SetShown(bool shown);
  void OnClipCompleted();

  Ref<Animator> animationView;
  std::string playName1;  // The opening.
  std::string playName2;  // The open chest.
  bool isStartedOpen = false;
  bool isStartedCirculate = false;
};

}  // namespace kalvora
