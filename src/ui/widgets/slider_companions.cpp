/*
 * Reads a slider anew each frame instead of listening for changes, once to place a node and once
 * to write a percentage.
 */
#include "ui/widgets/slider_companions.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "ui/widgets/rotate.hpp"

namespace kalvora {
namespace {

constexpr float kRollDegreesPerFrame = 2;

}  // namespace

void FollowSlider::Bind(Binder& binder) {
  binder.Link("slider", slider);
  binder.Read("startPosY", startPosY);
  binder.Read("startPosX", startPosX);
  binder.Read("endPosX", endPosX);
  binder.Read("isRotate", isRotate);
}

void FollowSlider::LateUpdate() {
  // From 10 to 210, a value of 0.25 puts the node at 60.
  transform().anchoredPosition = {Lerp(startPosX, endPosX, slider->value()), startPosY};
  if (isRotate) TurnClockwise(transform(), kRollDegreesPerFrame);
}

void SliderValue::Bind(Binder& binder) {
  binder.Link("slider", slider);
  binder.Link("text", text);
}

void SliderValue::Update() {
  const int percent = SaturatingCast<int>(slider->value() * 100);
  // Spares the text a rewrite while the number stays the same. shownPercent_ starts empty, so even
  // 0 is written the first time.
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  text->SetText(fmt::format("{}%", percent));
}

}  // namespace kalvora
