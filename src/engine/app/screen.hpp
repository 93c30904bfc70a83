// Screen space: 1080 units wide and 1920 to 2400 high, whatever the window's size, with the origin
// at the bottom left and y up. A window of another shape shows it between bars.
#pragma once

#include "engine/base/math.hpp"

namespace kalvora::Screen {

constexpr float kWidth = 1080;
constexpr float kMinHeight = 1920;
constexpr float kMaxHeight = 2400;

Vec2 Size();

// The window, in pixels.
Vec2 PixelSize();
void SetPixelSize(Vec2 pixels);
float PixelsPerUnit();

// From screen space to pixels from the window's top left, and back.
Affine ToPixels();
Vec2 FromPixels(Vec2 pixel);

}  // namespace kalvora::Screen
