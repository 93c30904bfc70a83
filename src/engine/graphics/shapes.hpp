// Frames that stretch, for the board and the interface alike.
#pragma once

#include "engine/graphics/mesh.hpp"

namespace kalvora {

// Adds quads to a mesh whose y grows up. Keeps the picture's `border`, given in the picture's own
// units, and stretches what lies between. The border shrinks where the rectangle is too small.
void AddNineSlice(Mesh& mesh, const Rect& rect, Color color, const Picture& picture,
                  const Insets& border);

}  // namespace kalvora
