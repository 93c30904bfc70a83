// The shapes with which a node collides. They follow the node's scale, and SetEnabled switches
// them on and off. A node that has no Body when its collider is first enabled gets a static one:
// a wall, which may still be moved.
//
//   <CircleCollider radius="0.5" offset="0 0"/>
//   <BoxCollider size="4 20" offset="-2 0"/>
#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Body;

class Collider : public Component {
 public:
  // In world units, around the node's position and before its rotation.
  struct Shape {
    bool round = false;
    Vec2 center;
    Vec2 halfSize;
  };

  virtual Shape WorldShape() const = 0;

  // The bounding box in the world as the node stands now. Empty while the collider is off.
  Rect Bounds() const;

 protected:
  void Bind(Binder& binder) override;

  Vec2 offset_;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Body> body_;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

  // Before the node's scale, of which the greater half counts.
  float Radius() const { return radius_; }
  Shape WorldShape() const override;

 private:
  void Bind(Binder& binder) override;

  float radius_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

  // Before the node's scale.
  Vec2 Size() const { return size_; }
  Shape WorldShape() const override;

 private:
  void Bind(Binder& binder) override;

  Vec2 size_;
};

}  // namespace kalvora
