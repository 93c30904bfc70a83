#pragma once

#include "engine/base/math.hpp"
#include "engine/sdl/sdl.hpp"

namespace kalvora {

// Hands an event of the pointer or the keyboard to Input, and ignores all others. SDL reports the
// first finger as the mouse, and positions in the window's points.
void ReportInput(const SDL_Event& event, float pixelsPerPoint);

}  // namespace kalvora
