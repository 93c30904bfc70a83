// The look of a control that is switched off, whatever its sprites and texts are.
#pragma once

#include "engine/graphics/mesh.hpp"

namespace kalvora {

// The quad with the colour taken out of its corners and of its picture.
Quad InGreyscale(Quad quad);

}  // namespace kalvora
