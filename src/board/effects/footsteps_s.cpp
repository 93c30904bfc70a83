/*
 * Emits a particle where the node stands once it is more than delta from the last emission, at
 * most one per update, however far it jumped.
 */
#include "board/effects/footsteps_s.hpp"

#include "engine/graphics/particle_system.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void FootstepsS::Bind(Binder& binder) {
  binder.Link("system", system);
  binder.Read("delta", delta);
}

// The starting place counts as an emission, so the first particle comes only after a move.
void FootstepsS::Start() { lastEmit = transform().Position(); }

void FootstepsS::Update() {
  const Vec2 position = transform().Position();
  if (!ShowFootsteps || Distance(position, lastEmit) <= delta) return;
  system->EmitAt(position);
  lastEmit = position;
}

}  // namespace kalvora
