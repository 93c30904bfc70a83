/*
 * Keeps what the game asks of a body in the component itself and raises changed_ for the
 * simulation to pick up; a new type or lock also drops both speeds.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/physics.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void Body::SetType(BodyType type) {
  if (std::exchange(type_, type) != type) OnMobilityChanged();
}

void Body::SetLocked(bool locked) {
  if (std::exchange(locked_, locked) != locked) OnMobilityChanged();
}

void Body::SetGravityScale(float scale) {
  if (std::exchange(gravityScale_, scale) != scale) changed_ = true;
}

void Body::SetVelocity(Vec2 velocity) {
  if (!CanMove()) return;
  velocity_ = velocity;
  changed_ = true;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (!CanMove()) return;
  angularVelocity_ = degreesPerSecond;
  changed_ = true;
}

void Body::Bind(Binder& binder) {
  if (std::string name; binder.Read("material", name)) material_ = &PhysicsMaterial::Named(name);
}

void Body::OnEnable() {
  // simulated_ stays set when the body is switched off and on between two steps, which would
  // otherwise add it twice.
  if (!std::exchange(simulated_, true)) Physics::Add(*this);
}

void Body::OnMobilityChanged() {
  velocity_ = {};
  angularVelocity_ = 0;
  changed_ = true;
}

}  // namespace kalvora
