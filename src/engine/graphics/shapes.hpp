// The ways to cover a rectangle with a picture, for the board and the interface alike. Each adds
// quads to a mesh whose y grows up.
#pragma once

#include "engine/graphics/mesh.hpp"

namespace kalvora {

// Keeps the picture's `border`, given in the picture's own units, and stretches what lies between.
// The border is drawn `borderScale` times its size, and shrinks where the rectangle is too small.
void AddNineSlice(Mesh& mesh, const Rect& rect, Color color, const Picture& picture,
                  const Insets& border, float borderScale = 1);

// Repeats the picture from the top left corner; the last column and row are cut off.
void AddTiles(Mesh& mesh, const Rect& rect, Color color, const Picture& picture, Vec2 tileSize);

}  // namespace kalvora
