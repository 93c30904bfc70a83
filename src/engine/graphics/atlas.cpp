#include "engine/graphics/atlas.hpp"

#include "engine/app/screen.hpp"
#include "engine/graphics/bitmap.hpp"

namespace kalvora {
namespace {

constexpr int kUsualSide = 2048;  // 16 MiB, which holds a full board under a popup.
// A window of up to half the screen's size shows sprites at half their resolution. It begins with a
// quarter of the memory, which the driver is that much quicker to hand out.
constexpr int kSmallSide = 1024;
constexpr float kSmallWindowScale = 0.53f;
constexpr int kMaxSide = 4096;
constexpr int kColumnWidth = 4;
// The filter reads up to a pixel beyond a picture, and must find the picture's own edge there.
constexpr int kMargin = 1;
// Full again this soon: what is on the screen does not fit.
constexpr int kCrowdedFrames = 30;

// Never empty, and never too large for an empty atlas of the usual size.
Bitmap RenderToFit(const Picture* picture, int detail) {
  if (!picture) return {1, 1, {255, 255, 255, 255}};
  Bitmap bitmap = picture->Render(detail);
  if (bitmap.pixels.empty()) return BlankBitmap(1, 1);
  const int longerSide = std::max(bitmap.width, bitmap.height);
  constexpr int kRoom = kUsualSide - 2 * kMargin;
  return longerSide <= kRoom ? std::move(bitmap) : Shrink(bitmap, longerSide / kRoom + 1);
}

Bitmap WithMargin(const Bitmap& source) {
  Bitmap result = BlankBitmap(source.width + 2 * kMargin, source.height + 2 * kMargin);
  for (int y = 0; y < result.height; ++y) {
    const int row = std::clamp(y - kMargin, 0, source.height - 1);
    const auto copy = [&](int to, int from, int count) {
      std::copy_n(PixelAt(source, from, row), count * kBytesPerPixel, PixelAt(result, to, y));
    };
    copy(0, 0, kMargin);
    copy(kMargin, 0, source.width);
    copy(kMargin + source.width, source.width - kMargin, kMargin);
  }
  return result;
}

void Premultiply(Bitmap& bitmap) {
  for (std::size_t at = 0; at < bitmap.pixels.size(); at += kBytesPerPixel) {
    std::uint8_t* pixel = &bitmap.pixels[at];
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
}

}  // namespace

Atlas::Atlas(Renderer& renderer) : renderer_(renderer) {
  const int side = Screen::PixelsPerUnit() <= kSmallWindowScale ? kSmallSide : kUsualSide;
  Resize(side, side);
}

std::optional<Rect> Atlas::Find(const Picture* picture, int detail) {
  if (const auto known = places_.find({picture, detail}); known != places_.end()) {
    return known->second;
  }
  Bitmap bitmap = WithMargin(RenderToFit(picture, detail));
  const std::optional<PixelRect> place = Reserve(bitmap.width, bitmap.height);
  if (!place) return std::nullopt;
  if (renderer_.IsPremultiplied()) Premultiply(bitmap);
  texture_->Write(place->x, place->y, bitmap);

  const Vec2 texel{1.0f / width_, 1.0f / height_};
  const auto inTexels = [&](int x, int y) { return Vec2{x * texel.x, y * texel.y}; };
  return places_[{picture, detail}] = {
             inTexels(place->x + kMargin, place->y + kMargin),
             inTexels(place->width - 2 * kMargin, place->height - 2 * kMargin)};
}

void Atlas::MakeRoom() {
  if (height_ < kUsualSide) return Resize(kUsualSide, kUsualSide);

  const bool crowded = lastFullFrame_ && frame_ - *lastFullFrame_ < kCrowdedFrames;
  lastFullFrame_ = frame_;
  if (!crowded || height_ == kMaxSide) return Clear();
  if (width_ == height_) return Resize(width_ * 2, height_);
  Resize(width_, height_ * 2);
}

void Atlas::Clear() {
  places_.clear();
  skyline_.assign(width_ / kColumnWidth, 0);
}

void Atlas::Resize(int width, int height) {
  texture_.reset();  // First, so that the two are never in memory together.
  texture_ = renderer_.CreateTexture(width, height);
  width_ = width;
  height_ = height;
  Clear();
}

// Takes the highest place that is wide enough.
std::optional<PixelRect> Atlas::Reserve(int width, int height) {
  const int columns = (width + kColumnWidth - 1) / kColumnWidth;
  auto best = skyline_.begin();
  int bestTop = height_;
  for (auto first = skyline_.begin(); skyline_.end() - first >= columns; ++first) {
    if (*first >= bestTop) continue;
    if (const int top = *std::max_element(first, first + columns); top < bestTop) {
      best = first;
      bestTop = top;
    }
  }
  if (bestTop + height > height_) return std::nullopt;
  std::fill_n(best, columns, bestTop + height);
  return PixelRect{static_cast<int>(best - skyline_.begin()) * kColumnWidth, bestTop, width,
                   height};
}

}  // namespace kalvora
