/*
 * Keeps the enabled canvases in one list sorted by order, and fits those with no canvas above them
 * to the screen. Enabling, disabling and SetOrder update the list, while FollowScreen acts only on
 * a new screen size or parent.
 */
#include "engine/ui/canvas.hpp"

#include "engine/app/screen.hpp"
#include "engine/base/app_state.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

struct Stack {
  std::vector<Canvas*> canvases;
};

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return AppState<Stack>().canvases; }

const Canvas* Canvas::Curtain() {
  const auto curtain = std::ranges::find(All().rbegin(), All().rend(), true, &Canvas::opaque_);
  return curtain == All().rend() ? nullptr : *curtain;
}

void Canvas::SetOrder(int order) {
  order_ = order;
  // A canvas that is not running only stores its order; OnEnable will enlist it.
  if (IsRunning()) Enlist();
}

void Canvas::FollowScreen() {
  const Vec2 size = Screen::Size();
  Node* parent = node().parent();
  if (size == followedSize_ && parent == followedParent_) return;
  followedSize_ = size;
  followedParent_ = parent;

  Transform& place = transform();
  const bool isRoot = !parent || !parent->GetInParents<Canvas>();
  if (isRoot) {
    place.SetSize(size);
    place.SetPosition(size * place.pivot);
  } else if (coversScreen_) {
    place.Stretch();
  }
  coversScreen_ = isRoot;
}

void Canvas::Constrain(Surface& surface, const Rect&) const { surface.clip = {{}, Screen::Size()}; }

void Canvas::Bind(Binder& binder) {
  binder.Read("order", order_);
  binder.Read("opaque", opaque_);
  // Already now, so that every component of the template is created with its true size.
  FollowScreen();
}

void Canvas::OnEnable() {
  FollowScreen();
  Enlist();
}

void Canvas::OnDisable() { std::erase(AppState<Stack>().canvases, this); }

void Canvas::Enlist() {
  auto& canvases = AppState<Stack>().canvases;
  std::erase(canvases, this);
  // Goes behind its equals in the list: order 0 added to 0, 0, 1 becomes the third.
  canvases.insert(std::ranges::upper_bound(canvases, order_, {}, &Canvas::order), this);
}

}  // namespace kalvora
