/*
 * Works out a node's rectangle, position, rotation and scale against its ancestors. Nothing is
 * cached: each call climbs from parent to parent, so a change to an ancestor shows at once. The
 * setters invert the matching getters and store values relative to the parent as it is at the
 * call.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/node.hpp"

namespace kalvora {

Vec2 Transform::Size() const {
  const Transform* parent = Parent();
  if (!parent || anchorMin == anchorMax) return sizeDelta;
  // In a parent 200 wide, anchors at 0.25 and 0.75 with a sizeDelta of 10 give 200 * 0.5 + 10 =
  // 110.
  return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

void Transform::SetSize(Vec2 size) {
  const Transform* parent = Parent();
  sizeDelta = parent ? size - parent->Size() * (anchorMax - anchorMin) : size;
}

Rect Transform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size};
}

Rect Transform::WorldRect() const { return LocalToWorld().MapBounds(LocalRect()); }

void Transform::Stretch(Insets insets) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-insets.left - insets.right, -insets.top - insets.bottom};
  // Depends on the pivot at the time of the call, so set that first. Insets of 10 left and 20
  // right give a sizeDelta of -30 and, with a pivot of 0.5, a position of 10 - 15 = -5.
  anchoredPosition = Vec2{insets.left, insets.bottom} + sizeDelta * pivot;
}

Vec2 Transform::LocalPosition() const { return AnchorPoint() + anchoredPosition; }

void Transform::SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }

Vec2 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld()(LocalPosition()) : anchoredPosition;
}

void Transform::SetPosition(Vec2 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->LocalToWorld().Inverse()(position) : position);
}

float Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float degrees) {
  const Transform* parent = Parent();
  localRotation = parent ? degrees - parent->Rotation() : degrees;
}

Vec2 Transform::WorldScale() const {
  const Transform* parent = Parent();
  return parent ? parent->WorldScale() * localScale : localScale;
}

Affine Transform::LocalToParent() const {
  return Affine::From(LocalPosition(), localRotation, localScale);
}

Affine Transform::LocalToWorld() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

const Transform* Transform::Parent() const {
  const Node* parent = node_.parent();
  return parent ? &parent->transform() : nullptr;
}

Vec2 Transform::AnchorPoint() const {
  const Transform* parent = Parent();
  if (!parent) return {};
  // The parent's space has its origin at the parent's pivot, hence the subtraction.
  return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

}  // namespace kalvora
