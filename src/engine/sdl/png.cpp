/*
 * Reads PNG files into bitmaps in kBitmapFormat and writes bitmaps out through a surface that
 * borrows their pixels. A failed read gives an empty optional, while a failed write throws.
 */
#include <SDL_image.h>

#include "engine/graphics/bitmap.hpp"
#include "engine/sdl/surface.hpp"

namespace kalvora {

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
  SdlPtr<SDL_Surface> image(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, "PNG"));
  if (image && image->format->format != kBitmapFormat) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), kBitmapFormat, 0));
  }
  if (!image) return std::nullopt;

  Bitmap bitmap = BlankBitmap(image->w, image->h);
  // Both formats are the same; this copies row by row, since the surface's pitch may exceed the
  // bitmap's.
  SDL_ConvertPixels(image->w, image->h, kBitmapFormat, image->pixels, image->pitch, kBitmapFormat,
                    bitmap.pixels.data(), PitchOf(bitmap));
  return bitmap;
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
  const SdlPtr<SDL_Surface> surface = ViewAsSurface(bitmap);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    FailWithSdlError("cannot write " + file.string());
  }
}

}  // namespace kalvora
