// Where a node is: its position, rotation and scale in its parent, and for the interface the
// rectangle it covers.
//
// On the board, world space is in world units and y grows down the screen. Under a Canvas it is
// screen space (see screen.hpp), where y grows up.
#pragma once

#include "engine/base/math.hpp"

namespace kalvora {

class Node;

// The anchors are two corners of a box in the parent's rectangle, as fractions of it. The node's
// size is that box's plus `sizeDelta`, and its pivot lies `anchoredPosition` away from the same
// fraction of the box. A node of the board has no size, so its anchored and local position agree.
class Transform {
 public:
  explicit Transform(const Node& node) : node_(node) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Vec2 localScale{1, 1};
  float localRotation = 0;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const;
  // The rectangle's bounding box in world space.
  Rect WorldRect() const;
  // Anchors to all four edges of the parent.
  void Stretch(Insets insets = {});

  // The pivot in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  // The pivot in world space.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 WorldScale() const;

  Affine LocalToParent() const;
  Affine LocalToWorld() const;

 private:
  const Transform* Parent() const;
  Vec2 AnchorPoint() const;

  const Node& node_;
};

}  // namespace kalvora
