/*
 * Fits a screen of fixed width and clamped height into the window and converts between the two.
 */
#include "engine/app/screen.hpp"

#include "engine/base/app_state.hpp"

namespace kalvora::Screen {
namespace {

struct Window {
  Vec2 pixels{kWidth, kMinHeight};
};

}  // namespace

Vec2 Size() {
  const Vec2 pixels = PixelSize();
  return {kWidth, std::clamp(kWidth * pixels.y / pixels.x, kMinHeight, kMaxHeight)};
}

Vec2 PixelSize() { return AppState<Window>().pixels; }

void SetPixelSize(Vec2 pixels) {
  // At least one pixel each way, since Size divides by the width.
  AppState<Window>().pixels = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

float PixelsPerUnit() { return std::min(PixelSize().x / kWidth, PixelSize().y / Size().y); }

Affine ToPixels() {
  const float scale = PixelsPerUnit();
  // A 1920 by 1080 window shows 1080 by 1920 units at a scale of 0.5625, which leaves bars of
  // 656.25 pixels left and right and none above.
  const Vec2 bars = (PixelSize() - Size() * scale) / 2;
  return {{scale, 0}, {0, -scale}, {bars.x, PixelSize().y - bars.y}};
}

Vec2 FromPixels(Vec2 pixel) { return ToPixels().Inverse()(pixel); }

}  // namespace kalvora::Screen
