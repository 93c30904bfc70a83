// The hint that lies over a fresh board until the player touches it. It is part of the cash
// economy's look, and hidden without it.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class CanvasGroup;

class TutorialControl final : public Component {
 public:
  // Both fade for a second.
  void Hide();
  void Show();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void Start() override;
  void OnValueChangedBool();

  Ref<CanvasGroup> canvasGroup;
  Ref<Node> goBg;
  Ref<Node> goTitle;
};

}  // namespace kalvora
