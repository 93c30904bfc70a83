// The view on the board: as wide as `width` says and centred on its node. World y grows down the
// screen; how much is seen of it follows from the screen's height.
//
// Attribute: width, in world units (5.625).
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Camera final : public Component {
 public:
  static constexpr float kDefaultWidth = 5.625f;

  float width = kDefaultWidth;

  // The camera that was enabled last, or null.
  static Camera* Main();
  // From the world to screen space through the main camera, or else through one on the origin.
  static Affine MainView();

  // From the world to screen space.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 world) const { return View()(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse()(screen); }

 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kalvora
