// A sprite on the board, upright around its node. Without a sprite it is a plain rectangle.
//
// Attributes: order, sprite, color; size in world units, where 0 stands
// for the sprite's own at 192 pixels a unit; pivot, the sprite's point that lies on the node
// ("0.5 0.5"; "0.5 0" is the middle of its lower edge); border, the nine-slice insets in the
// sprite's pixels.
#pragma once

#include "engine/animation/fadeable.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/sprite.hpp"

namespace kalvora {

class SpriteRenderer final : public Drawable, public Fadeable {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Insets border;

  // In world units, before the node's scale.
  Vec2 Size() const;

  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  void Draw(DrawList& list) override;

 private:
  void Bind(Binder& binder) override;

  Mesh mesh_;  // Kept only for its memory.
};

}  // namespace kalvora
