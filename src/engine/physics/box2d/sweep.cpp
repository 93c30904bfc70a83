#include "engine/physics/box2d/sweep.hpp"

#include <box2d/box2d.h>

namespace kalvora {
namespace {

// The share of their two radii by which circles may sink into each other in a step. The solver
// pushes that out the way it came.
constexpr float kHarmlessDepth = 0.4f;

const b2CircleShape* CircleOf(const b2Fixture& fixture) {
  const bool round = fixture.GetType() == b2Shape::e_circle;
  return round ? static_cast<const b2CircleShape*>(fixture.GetShape()) : nullptr;
}

// Whether `fixture` would sink too deep into `other`. With a box, it is taken that it would.
bool Plunges(const b2Fixture& fixture, const b2Fixture& other, float seconds) {
  const b2CircleShape* a = CircleOf(fixture);
  const b2CircleShape* b = CircleOf(other);
  if (!a || !b) return true;

  const b2Body& bodyA = *fixture.GetBody();
  const b2Body& bodyB = *other.GetBody();
  const b2Vec2 gap = bodyB.GetWorldPoint(b->m_p) - bodyA.GetWorldPoint(a->m_p);
  const b2Vec2 path = seconds * (bodyA.GetLinearVelocity() - bodyB.GetLinearVelocity());
  const float radii = a->m_radius + b->m_radius;
  // The other may be stopped dead by a wall, and then one long stride takes this one past it.
  const b2Vec2 stride = seconds * bodyA.GetLinearVelocity();
  if (b2Dot(gap, stride) > 0 && stride.Length() > radii) return true;

  const float approach = b2Dot(gap, path);
  // Those that touch already are in the solver's hands.
  if (approach <= 0 || gap.LengthSquared() <= radii * radii) return false;
  const b2Vec2 closest = gap - b2Min(approach / path.LengthSquared(), 1.0f) * path;
  return closest.Length() < (1 - kHarmlessDepth) * radii;
}

class Lookout final : b2QueryCallback {
 public:
  Lookout(b2Fixture& fixture, float seconds) : fixture_(fixture), seconds_(seconds) {}

  bool SeesDanger() {
    b2Body& body = *fixture_.GetBody();
    // Twice its own way, as what it meets may be as fast.
    const b2Vec2 reach = 2 * seconds_ * body.GetLinearVelocity();
    if (reach.Length() < 2 * kHarmlessDepth * fixture_.GetShape()->m_radius) return false;

    b2AABB area;
    fixture_.GetShape()->ComputeAABB(&area, body.GetTransform(), 0);
    area.Combine({area.lowerBound + reach, area.upperBound + reach});
    body.GetWorld()->QueryAABB(this, area);
    return danger_;
  }

 private:
  bool ReportFixture(b2Fixture* other) override {
    const b2Body* body = other->GetBody();
    danger_ = body != fixture_.GetBody() && body->GetType() == b2_dynamicBody &&
              Plunges(fixture_, *other, seconds_);
    return !danger_;
  }

  b2Fixture& fixture_;
  float seconds_;
  bool danger_ = false;
};

}  // namespace

bool NeedsSweep(b2Body& body, float seconds) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (Lookout(*fixture, seconds).SeesDanger()) return true;
  }
  return false;
}

}  // namespace kalvora
