/*
 * Turns a centre and a width in world units into the transform to the screen. The camera enabled
 * last is kept in the AppState, where MainView finds it.
 */
#include "engine/graphics/camera.hpp"

#include "engine/app/screen.hpp"
#include "engine/base/app_state.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

struct MainCamera {
  Ref<Camera> camera;
};

// Moves the centre to the origin, scales, then shifts to the middle of the screen. The negative
// scale turns y over.
Affine ViewOf(Vec2 center, float width) {
  const float scale = Screen::kWidth / width;
  return Affine::From(Screen::Size() / 2, 0, {scale, -scale}) * Affine{.origin = -center};
}

}  // namespace

Camera* Camera::Main() { return AppState<MainCamera>().camera; }

Affine Camera::MainView() {
  const Camera* camera = Main();
  return camera ? camera->View() : ViewOf({}, kDefaultWidth);
}

Affine Camera::View() const { return ViewOf(transform().Position(), width); }

void Camera::Bind(Binder& binder) {
  binder.Read("width", width);
  if (width <= 0) binder.Fail("needs a width above 0");
}

void Camera::OnEnable() { AppState<MainCamera>().camera = this; }

void Camera::OnDisable() {
  // Another camera may have taken over since, and must stay.
  if (Main() == this) AppState<MainCamera>().camera = nullptr;
}

}  // namespace kalvora
