/*
 * Greys a quad's corner colours and swaps its picture for a wrapper that greys the pixels as they
 * are rendered. The wrappers live in the app state, one for each original, so quads with the same
 * picture share one.
 */
#include "engine/ui/greyscale.hpp"

#include <unordered_map>

#include "engine/base/app_state.hpp"

namespace kalvora {
namespace {

// How far every shade is moved towards white, so that the result looks faded and not sooty.
constexpr float kFade = 0.22f;

float Shade(Color color) {
  // Black becomes 0.22 and pure red about 0.45, while white stays 1.
  return Clamp01(Lerp(0.299f * color.r + 0.587f * color.g + 0.114f * color.b, 1.0f, kFade));
}

class GreyPicture final : public Picture {
 public:
  explicit GreyPicture(const Picture& original) : original_(original) {}

  Vec2 Size() const override { return original_.Size(); }
  int DetailFor(float pixelsPerUnit) const override { return original_.DetailFor(pixelsPerUnit); }

  Bitmap Render(int detail) const override {
    Bitmap bitmap = original_.Render(detail);
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
      const float shade = Shade(Color::FromBytes(pixel[0], pixel[1], pixel[2]));
      // Writes three of the pixel's four bytes and leaves the last, so transparency is kept.
      std::fill_n(pixel, 3, static_cast<std::uint8_t>(std::lround(shade * 255)));
    }
    return bitmap;
  }

 private:
  // Not owned: the original must outlive its wrapper.
  const Picture& original_;
};

struct GreyPictures {
  std::unordered_map<const Picture*, GreyPicture> ofOriginal;
};

}  // namespace

Quad InGreyscale(Quad quad) {
  for (Vertex& corner : quad.corners) {
    const float shade = Shade(corner.color);
    corner.color = {shade, shade, shade, corner.color.a};
  }
  if (quad.picture) {
    auto& pictures = AppState<GreyPictures>().ofOriginal;
    // Builds a wrapper only for a new key. Entries of an unordered_map keep their address when it
    // grows, so pointers in earlier quads stay valid.
    quad.picture = &pictures.try_emplace(quad.picture, *quad.picture).first->second;
  }
  return quad;
}

}  // namespace kalvora
