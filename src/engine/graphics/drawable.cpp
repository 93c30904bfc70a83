/*
 * Keeps the enabled drawables in a list in the AppState and draws them from there. OnEnable
 * appends, and the stable sort in DrawAll keeps that sequence among equal orders.
 */
#include "engine/graphics/drawable.hpp"

#include "engine/base/app_state.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

struct Drawables {
  std::vector<Ref<Drawable>> running;
};

}  // namespace

void Drawable::DrawAll(DrawList& list) {
  auto& running = AppState<Drawables>().running;
  // The order is read afresh in every DrawAll, so a change to it takes effect at the next one.
  const auto orderOf = [](const Ref<Drawable>& drawable) { return drawable->order; };
  // Sorting allocates, and in most frames nothing has changed.
  if (!std::ranges::is_sorted(running, {}, orderOf)) std::ranges::stable_sort(running, {}, orderOf);
  for (const Ref<Drawable>& drawable : running) drawable->Draw(list);
}

void Drawable::Bind(Binder& binder) { binder.Read("order", order); }

void Drawable::OnEnable() { AppState<Drawables>().running.emplace_back(this); }

void Drawable::OnDisable() {
  // Also sweeps out entries whose drawable is gone.
  std::erase_if(AppState<Drawables>().running,
                [this](const Drawable* drawable) { return !drawable || drawable == this; });
}

Affine Drawable::LocalToScreen() const { return Camera::MainView() * transform().LocalToWorld(); }

// The point (192, 96) of a mesh becomes (1, -0.5) in the node's space: half a world unit above it,
// as y grows down there.
Affine Drawable::UprightToScreen() const {
  return LocalToScreen() * Affine::From({}, 0, Vec2{1, -1} / kScreenUnitsPerWorldUnit);
}

}  // namespace kalvora
