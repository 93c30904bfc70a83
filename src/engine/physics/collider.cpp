/*
 * Turns each collider's offset and size into a scaled shape and keeps the node's Body told of
 * which colliders are on. Enabling adds the collider to the body's list, disabling removes it, and
 * both mark the body as reshaped. WorldShape applies the scale only; Bounds then adds rotation and
 * position.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/body.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

Rect Collider::Bounds() const {
  const Transform& place = transform();
  if (!IsRunning()) return {place.Position(), {}};
  const Shape shape = WorldShape();
  const Affine toWorld = Affine::From(place.Position(), place.Rotation(), {1, 1});
  // Rotation does not change a circle's box, so only the center goes through the transform.
  if (shape.round) return {toWorld(shape.center) - shape.halfSize, shape.halfSize * 2};
  return toWorld.MapBounds({shape.center - shape.halfSize, shape.halfSize * 2});
}

void Collider::Bind(Binder& binder) { binder.Read("offset", offset_); }

void Collider::OnEnable() {
  if (!body_) body_ = node().Get<Body>();
  if (!body_) body_ = &node().Add<Body>(BodyType::Static);
  body_->colliders_.push_back(this);
  body_->reshaped_ = true;
}

void Collider::OnDisable() {
  // When the whole node is destroyed, its Body has already expired and the Ref reads null.
  if (!body_) return;
  std::erase(body_->colliders_, this);
  body_->reshaped_ = true;
}

Collider::Shape CircleCollider::WorldShape() const {
  const Vec2 scale = transform().WorldScale();
  // A radius of 0.5 under the scale (2, -3) gives 1.5.
  const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
  return {.round = true, .center = offset_ * scale, .halfSize = {radius, radius}};
}

void CircleCollider::Bind(Binder& binder) {
  Collider::Bind(binder);
  binder.Read("radius", radius_);
}

Collider::Shape BoxCollider::WorldShape() const {
  const Vec2 scale = transform().WorldScale();
  const Vec2 half = size_ * scale / 2;
  return {.center = offset_ * scale, .halfSize = {std::abs(half.x), std::abs(half.y)}};
}

void BoxCollider::Bind(Binder& binder) {
  Collider::Bind(binder);
  binder.Read("size", size_);
}

}  // namespace kalvora
