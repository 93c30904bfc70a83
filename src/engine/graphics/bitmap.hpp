// Work on bitmaps, and their PNG files.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/graphics/mesh.hpp"

namespace kalvora {

constexpr int kBytesPerPixel = 4;

// Every channel of every pixel is 0.
Bitmap BlankBitmap(int width, int height);

// The four bytes of a pixel.
inline std::uint8_t* PixelAt(Bitmap& bitmap, int x, int y) {
  return &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * kBytesPerPixel];
}
inline const std::uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
  return &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * kBytesPerPixel];
}

// The whole bitmap at a `factor`th of its size, rounded up. Each pixel is the mean of the area it
// stands for, weighted by alpha, so that the colour of invisible pixels leaves no fringe.
Bitmap Shrink(const Bitmap& source, int factor);

std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
// Throws a std::runtime_error if it cannot.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace kalvora
