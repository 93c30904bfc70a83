// What accompanies a slider: a picture that travels with its value, and the value as a text.
#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace kalvora {

class Slider;
class Text;

// Moves its node from `startPosX` to `endPosX`, at the height `startPosY`, as the slider goes from
// 0 to 1. With `isRotate` the node rolls all the while.
class FollowSlider final : public Component {
 private:
  void Bind(Binder& binder) override;
  void LateUpdate() override;

  Ref<Slider> slider;
  float startPosY = 0;
  float startPosX = 0;
  float endPosX = 0;
  bool isRotate = false;
};

// Writes the slider's value as whole percent: "42%".
class SliderValue final : public Component {
 private:
  void Bind(Binder& binder) override;
  void Update() override;

  Ref<Slider> slider;
  Ref<Text> text;
  std::optional<int> shownPercent_;
};

}  // namespace kalvora
