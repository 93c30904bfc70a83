/*
 * Shrinks bitmaps by averaging areas. Shrink lays a grid of result pixels over the source, a Span
 * gives the source pixels under one of them along an axis, and Average blends these by covered
 * area and alpha.
 */
#include "engine/graphics/bitmap.hpp"

namespace kalvora {
namespace {

// The stretch of source pixels that one pixel stands for, along one axis.
struct Span {
  // With 5 source pixels for 3, index 1 runs from 1.67 to 3.33 and touches pixels 1 to 3. The -1
  // leaves out a pixel that begins just where the span ends.
  Span(int index, int count, int sourceCount)
      : from(static_cast<float>(index * sourceCount) / count),
        to(static_cast<float>((index + 1) * sourceCount) / count),
        first(index * sourceCount / count),
        last(((index + 1) * sourceCount - 1) / count) {}

  // In that example pixels 1 and 3 count a third each and pixel 2 counts fully.
  float ShareOf(int pixel) const {
    return std::min(to, pixel + 1.0f) - std::max<float>(from, pixel);
  }

  float from;
  float to;
  int first;
  int last;
};

void Average(const Bitmap& source, const Span& columns, const Span& rows, std::uint8_t* result) {
  std::array<float, 3> color{};
  float alpha = 0;
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int x = columns.first; x <= columns.last; ++x) {
      const std::uint8_t* pixel = PixelAt(source, x, y);
      const float weight = columns.ShareOf(x) * rows.ShareOf(y) * pixel[3];
      for (int channel = 0; channel < 3; ++channel) color[channel] += pixel[channel] * weight;
      alpha += weight;
    }
  }
  // Nothing visible here: the pixel keeps the zeros of BlankBitmap, and the division by alpha is
  // avoided.
  if (alpha <= 0) return;

  const auto toByte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
  for (int channel = 0; channel < 3; ++channel) result[channel] = toByte(color[channel] / alpha);
  // Alpha is averaged over the whole area, colour only over what is visible. Opaque red beside an
  // equal clear area stays full red, at alpha 128.
  result[3] = toByte(alpha / ((columns.to - columns.from) * (rows.to - rows.from)));
}

}  // namespace

Bitmap BlankBitmap(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * height * kBytesPerPixel;
  return {width, height, std::vector<std::uint8_t>(bytes)};
}

Bitmap Shrink(const Bitmap& source, int factor) {
  Bitmap result =
      BlankBitmap((source.width + factor - 1) / factor, (source.height + factor - 1) / factor);
  for (int y = 0; y < result.height; ++y) {
    const Span rows(y, result.height, source.height);
    for (int x = 0; x < result.width; ++x) {
      Average(source, Span(x, result.width, source.width), rows, PixelAt(result, x, y));
    }
  }
  return result;
}

}  // namespace kalvora
