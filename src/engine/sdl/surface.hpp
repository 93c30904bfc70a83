// A Bitmap as SDL sees it.
#pragma once

#include "engine/graphics/bitmap.hpp"
#include "engine/sdl/sdl.hpp"

namespace kalvora {

constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

inline int PitchOf(const Bitmap& bitmap) { return bitmap.width * kBytesPerPixel; }

// For reading only, and for no longer than the bitmap lives.
inline SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap) {
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
      SDL_BITSPERPIXEL(kBitmapFormat), PitchOf(bitmap), kBitmapFormat));
}

}  // namespace kalvora
