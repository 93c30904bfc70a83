/*
 * Plays the entrance on an Animator whose node OnEnd hides, which is why StartAnimation activates
 * both nodes before it calls Play.
 */
#include "ui/loading/loading_animation.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void LoadingAnimation::StartAnimation() {
  node().SetActive(true);
  graphic->node().SetActive(true);
  graphic->Play("animation", false);
}

void LoadingAnimation::OnEnd() { graphic->node().SetActive(false); }

void LoadingAnimation::Bind(Binder& binder) { binder.Link("graphic", graphic); }

void LoadingAnimation::Update() {
  if (Input::KeyDown(Key::A)) StartAnimation();
}

}  // namespace kalvora
