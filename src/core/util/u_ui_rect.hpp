// Helpers for the rectangles of the interface.
#pragma once

#include "engine/ui/graphic.hpp"

namespace kalvora::W::U_UiRect {

// Of an image or a text. Its red, green and blue stay.
inline void SetFade(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

}  // namespace kalvora::W::U_UiRect
