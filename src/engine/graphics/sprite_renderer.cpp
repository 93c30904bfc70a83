/*
 * Draws one sprite or plain rectangle around its node. Draw takes the extent from Size, builds one
 * quad or a nine-slice in screen units, and leaves the colour to the tint.
 */
#include "engine/graphics/sprite_renderer.hpp"

#include "engine/graphics/shapes.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {

void SpriteRenderer::Bind(Binder& binder) {
  Drawable::Bind(binder);
  binder.Read("sprite", sprite);
  binder.Read("color", color);
  binder.Read("size", size);
  binder.Read("pivot", pivot);
  binder.Read("border", border);
}

Vec2 SpriteRenderer::Size() const {
  const Vec2 natural = sprite ? sprite->Size() / kScreenUnitsPerWorldUnit : Vec2{};
  // Each axis falls back by itself, without keeping proportions: "2 0" on a 192 by 192 sprite
  // gives 2 by 1.
  return {size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y};
}

void SpriteRenderer::Draw(DrawList& list) {
  const Vec2 extent = Size() * kScreenUnitsPerWorldUnit;
  // Puts the pivot on the origin: an extent of 192 by 192 with pivot (0.5, 0) starts at (-96, 0).
  const Rect rect{-extent * pivot, extent};
  mesh_.clear();
  if (sprite && border != Insets{}) {
    AddNineSlice(mesh_, rect, kWhite, *sprite, border);
  } else {
    mesh_.push_back(Quad::Of(rect, kWhite, sprite));
  }
  list.Add(mesh_, UprightToScreen(), {.tint = color});
}

}  // namespace kalvora
