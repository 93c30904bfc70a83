/*
 * Activates its own node and the view before it plays the clip, and hides only the view at the
 * end.
 */
#include "rewards/slots/open_box_animation.hpp"

#include "engine/animation/animator.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void OpenBoxAnimation::StartAnimation() {
  Node& view = animationView->node();
  node().SetActive(true);
  view.SetActive(true);
  // An inactive parent can still hide the view.
  if (view.IsActiveInHierarchy()) animationView->Play("animation", false);
}

void OpenBoxAnimation::OnAnimationEnd() { animationView->node().SetActive(false); }

void OpenBoxAnimation::Bind(Binder& binder) { binder.Link("animationView", animationView); }

}  // namespace kalvora
