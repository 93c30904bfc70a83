/*
 * Carries state between a Body with its node and a Box2D body, the twin. Read runs before a step:
 * it creates the twin on first use, compares the node's world placement with the last one seen and
 * applies what differs. Prepare decides on swept collision, the world steps, and Write turns the
 * twin's result into local coordinates for the node. Contact impulses are remembered when shapes
 * are taken away and handed back when the contact begins again.
 */
#include "engine/physics/box2d/simulated_body.hpp"

#include <box2d/box2d.h>

#include "engine/physics/box2d/sweep.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {
namespace {

constexpr float kDensity = 1;
constexpr float kAngularDamping = 0.6f;

// Box2D lets no two kinematic bodies touch, so a locked body stays dynamic. At this mass nothing
// pushes it noticeably, and it is put back after each step.
constexpr float kLockedMass = 1e6f;

// Box2D cannot work with a shape that is thinner than its own tolerance.
constexpr float kMinHalfSize = b2_linearSlop;

b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace

void ParentSpace::MoveTo(const Node* parent) {
  if (parent == parent_) return;
  *this = {};
  parent_ = parent;
  if (!parent) return;
  toWorld = parent->transform().LocalToWorld();
  fromWorld = toWorld.Inverse();
  rotation = parent->transform().Rotation();
  scale = parent->transform().WorldScale();
}

SimulatedBody& SimulatedBody::Of(b2Body& twin) {
  return *reinterpret_cast<SimulatedBody*>(twin.GetUserData().pointer);
}

bool SimulatedBody::Read(b2World& world, ParentSpace& space) {
  Body& body = *body_;
  space.MoveTo(body.node().parent());
  const Placement now = Locate(space);
  // Enter sets placement_ to now, so a newcomer does not count as moved, and raises reshaped_, so
  // its shapes are built below.
  if (!twin_) Enter(world, now);

  const Placement before = std::exchange(placement_, now);
  const bool moved = now.position != before.position || now.degrees != before.degrees;
  // The exchange stands first in the ||, or a changed scale would skip it and leave the flag set
  // for the next step.
  const bool reshaped = std::exchange(body.reshaped_, false) || now.scale != before.scale;
  const bool changed = std::exchange(body.changed_, false);
  const bool wasSolid = twin_->GetFixtureList() != nullptr;

  // Loads outlive only a spell without shapes in the same place. Colliders go off: the old loads
  // are cleared and the present ones saved before ApplyShapes destroys the contacts. Colliders
  // come back: wasSolid is false, so the saved ones remain for RestoreLoad.
  if (wasSolid || moved) loads_.clear();
  if (reshaped && !moved) RememberLoads();
  if (moved) ApplyPlacement();
  // Material goes before shapes, as new fixtures take their friction from material_, and settings
  // go last, as the mass depends on the fixtures.
  if (body.material_ && *body.material_ != material_) ApplyMaterial();
  if (reshaped) ApplyShapes();
  if (reshaped || changed) ApplySettings();

  const bool solid = wasSolid || twin_->GetFixtureList();
  // A new speed on a body that is free to move does not count as a disturbance; becoming static or
  // locked does.
  return solid && (moved || reshaped || (changed && !body.CanMove()));
}

void SimulatedBody::Prepare(float seconds) {
  wasAwake_ = twin_->IsAwake();
  // A bullet is also swept against dynamic bodies, which costs time, so the need is judged anew
  // for each step.
  twin_->SetBullet(wasAwake_ && NeedsSweep(*twin_, seconds));
}

void SimulatedBody::Write(ParentSpace& space) {
  // A body that fell asleep during this step is still written, so its final place and speed reach
  // the game.
  if (!wasAwake_ && !twin_->IsAwake()) return;
  Body& body = *body_;
  if (body.locked_) {
    twin_->SetLinearVelocity(b2Vec2_zero);
    if (FromBox2d(twin_->GetPosition()) != placement_.position) ApplyPlacement();
    return;
  }

  space.MoveTo(body.node().parent());
  Transform& place = body.node().transform();
  place.SetLocalPosition(space.fromWorld(FromBox2d(twin_->GetPosition())));
  // With the parent at 30 degrees and the twin at 90, the local rotation becomes 60.
  place.localRotation = twin_->GetAngle() / kRadiansPerDegree - space.rotation;
  // Read back, or rounding on the way through the parent would pass for a move by the game.
  placement_ = Locate(space);
  body.velocity_ = FromBox2d(twin_->GetLinearVelocity());
  body.angularVelocity_ = twin_->GetAngularVelocity() / kRadiansPerDegree;
}

void SimulatedBody::Leave(b2World& world) {
  // Lets OnEnable add the body again later.
  if (body_) body_->simulated_ = false;
  if (twin_) world.DestroyBody(std::exchange(twin_, nullptr));
}

void SimulatedBody::RememberLoads() {
  for (b2ContactEdge* edge = twin_->GetContactList(); edge; edge = edge->next) {
    if (!edge->contact->IsTouching()) continue;
    // A touching contact has at least one point, so index 0 is valid; only that point's load is
    // kept.
    const b2ManifoldPoint& point = edge->contact->GetManifold()->points[0];
    loads_.push_back({Of(*edge->other).id_, point.normalImpulse, point.tangentImpulse});
  }
}

void SimulatedBody::RestoreLoad(const SimulatedBody& other, b2Manifold& manifold) const {
  const auto load = std::ranges::find(loads_, other.id_, &Load::otherId);
  if (load == loads_.end()) return;
  manifold.points[0].normalImpulse = load->normal;
  manifold.points[0].tangentImpulse = load->tangent;
}

void SimulatedBody::Hear(const SimulatedBody& other, int pointCount, bool begins) const {
  for (const auto& [component, listener] : listeners_) {
    // Asked again for each listener, because the one before may have stopped either body.
    if (!IsRunning() || !other.IsRunning()) return;
    if (!component || !component->IsRunning()) continue;
    const Contact contact{other.body_->node(), pointCount, other.listeners_};
    begins ? listener->OnContactBegin(contact) : listener->OnContactStay(contact);
  }
}

SimulatedBody::Placement SimulatedBody::Locate(const ParentSpace& space) const {
  const Transform& place = body_->node().transform();
  return {space.toWorld(place.LocalPosition()), space.rotation + place.localRotation,
          space.scale * place.localScale};
}

void SimulatedBody::Enter(b2World& world, const Placement& placement) {
  placement_ = placement;
  b2BodyDef definition;
  definition.position = ToBox2d(placement.position);
  definition.angle = placement.degrees * kRadiansPerDegree;
  definition.angularDamping = kAngularDamping;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  twin_ = world.CreateBody(&definition);
  body_->reshaped_ = true;

  for (const auto& component : body_->node().components()) {
    if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
      listeners_.push_back({component.get(), listener});
    }
  }
}

void SimulatedBody::ApplyPlacement() {
  twin_->SetTransform(ToBox2d(placement_.position), placement_.degrees * kRadiansPerDegree);
}

void SimulatedBody::ApplyShapes() {
  while (b2Fixture* fixture = twin_->GetFixtureList()) twin_->DestroyFixture(fixture);
  for (const Collider* collider : body_->colliders_) {
    const Collider::Shape shape = collider->WorldShape();
    const float halfWidth = std::min(shape.halfSize.x, shape.halfSize.y);
    if (halfWidth < kMinHalfSize) continue;

    b2CircleShape circle;
    circle.m_p = ToBox2d(shape.center);
    circle.m_radius = halfWidth;
    b2PolygonShape box;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToBox2d(shape.center), 0);

    b2FixtureDef definition;
    definition.shape = shape.round ? static_cast<b2Shape*>(&circle) : &box;
    definition.density = kDensity;
    definition.friction = material_.friction;
    definition.restitution = material_.bounciness;
    // CreateFixture copies the shape, so the local circle and box need not outlive this round.
    twin_->CreateFixture(&definition);
  }
}

void SimulatedBody::ApplySettings() {
  const Body& body = *body_;
  twin_->SetType(body.type_ == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
  twin_->SetFixedRotation(body.locked_);
  // Comes after the type and the fixed rotation, since changing either makes Box2D recompute the
  // mass. The velocities also follow the type, as a static body refuses them.
  ApplyMass();
  twin_->SetGravityScale(body.locked_ ? 0 : body.gravityScale_);
  twin_->SetLinearVelocity(ToBox2d(body.velocity_));
  twin_->SetAngularVelocity(body.angularVelocity_ * kRadiansPerDegree);
  twin_->SetAwake(true);
}

void SimulatedBody::ApplyMass() {
  // Also clears the locked mass of a body that has been unlocked.
  twin_->ResetMassData();
  if (!body_->locked_ && twin_->GetFixtureList()) return;
  // Without a mass, a body whose colliders are off would not fall.
  const b2MassData mass{.mass = body_->locked_ ? kLockedMass : 1, .center = b2Vec2_zero, .I = 0};
  twin_->SetMassData(&mass);
}

void SimulatedBody::ApplyMaterial() {
  // A copy, so that Read notices when the values of the material itself change.
  material_ = *body_->material_;
  for (b2Fixture* fixture = twin_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->SetFriction(material_.friction);
    fixture->SetRestitution(material_.bounciness);
  }
  // A contact keeps the mix worked out when it was made, so existing ones must be reset as well.
  for (b2ContactEdge* edge = twin_->GetContactList(); edge; edge = edge->next) {
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
  }
  twin_->SetAwake(true);
}

}  // namespace kalvora
