// Puts its node under the physics, with the shapes of the node's colliders. Moving or scaling the
// node moves or scales the body, and each fixed step moves the node. Gravity pulls towards
// greater y.
//
//   <Body material="Fruit"/>
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Collider;

enum class BodyType { Static, Dynamic };

class Body : public Component {
 public:
  explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}

  // A body that is made static loses its speed.
  void SetType(BodyType type);

  // A locked body keeps its place and rotation. Unlike static ones, locked bodies report their
  // contacts with each other.
  void SetLocked(bool locked);

  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  // Null for a body that names none: it has the defaults.
  PhysicsMaterial* Material() const { return material_; }

  // World units and degrees a second. A static or locked body takes neither.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond);

 private:
  friend class Collider;
  friend class SimulatedBody;

  void Bind(Binder& binder) override;
  void OnEnable() override;

  bool CanMove() const { return type_ == BodyType::Dynamic && !locked_; }
  void OnMobilityChanged();

  BodyType type_;
  bool locked_ = false;
  float gravityScale_ = 1;
  PhysicsMaterial* material_ = nullptr;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  std::vector<const Collider*> colliders_;  // Those that are on.

  // The simulation catches up with these before its next step.
  bool simulated_ = false;
  bool changed_ = false;
  bool reshaped_ = false;
};

}  // namespace kalvora
