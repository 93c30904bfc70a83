// A line on the board through points in its node's space: solid, dashed, or a row of sprites.
//
// Attributes: order, color; points ("x y x y ..."); width in world units (0.03); dash and gap,
// the lengths of the pieces and of the spaces between them (without a dash the line is solid);
// sprite, which is stretched over each piece (a round one with dash = width makes dots).
#pragma once

#include <vector>

#include "engine/graphics/drawable.hpp"
#include "engine/graphics/sprite.hpp"

namespace kalvora {

class LineRenderer final : public Drawable {
 public:
  std::vector<Vec2> points;
  Color color;
  float width = 0.03f;
  float dash = 0;
  float gap = 0;
  const Sprite* sprite = nullptr;

  void Draw(DrawList& list) override;

 private:
  void Bind(Binder& binder) override;
  void AddPiece(Vec2 from, Vec2 to);

  Mesh mesh_;  // Kept only for its memory.
};

}  // namespace kalvora
