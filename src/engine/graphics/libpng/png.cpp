/*
 * Reads and writes PNG files through libpng's simplified interface, always as RGBA with 8 bits a
 * channel, the layout of Bitmap.
 */
#include <png.h>

#include <stdexcept>

#include "engine/graphics/bitmap.hpp"

namespace kalvora {

// The library frees what it holds for an image when a call fails, and after the last one.
std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;

  // Set between the two calls: the first fills in the file's own format and size, the second
  // converts to the format asked for here.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = BlankBitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  // A stride of 0 means rows without gaps, as BlankBitmap lays them out.
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
    return std::nullopt;
  return bitmap;
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  // The first 0 keeps the 8-bit samples as they are. On failure the library leaves its reason in
  // `message`.
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
  }
}

}  // namespace kalvora
