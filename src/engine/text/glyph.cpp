#include "engine/text/glyph.hpp"

#include <array>
#include <map>

#include "engine/base/app_state.hpp"

namespace kalvora {
namespace {

constexpr float kNaturalFontSize = 64;

// The renderings, in pixels to an em. They lie far enough apart that a text which pops in or
// pulses passes through two or three.
constexpr std::array kDetails{24.0f, 34.0f, 48.0f, 68.0f, 96.0f, 136.0f, 192.0f};
// Quads do not lie on whole pixels. A rendering somewhat finer than the screen stays sharp anyway.
constexpr float kOversampling = 1.25f;

// Clear room around the ink, so that the quad's edge does not cut the filtering short.
constexpr float kMarginEms = 0.05f;

// Outlines come in steps, so that texts of similar sizes share their pictures.
constexpr float kOutlineStepEms = 0.0125f;
constexpr float kMaxOutlineEms = 0.5f;

// The blur is a box filter, run twice each way.
constexpr float kBlurRadiusEms = 0.035f;
constexpr int kBlurPasses = 2;

// Averages along the rows and writes them as columns, so that two calls blur both ways.
Fonts::Coverage BlurAndTranspose(const Fonts::Coverage& source, int radius) {
  Fonts::Coverage result{source.height, source.width, source.values};
  for (int y = 0; y < source.height; ++y) {
    const auto at = [&](int x) {
      return x >= 0 && x < source.width ? source.values[y * source.width + x] : 0;
    };
    int sum = 0;
    for (int x = -radius; x < source.width; ++x) {
      sum += at(x + radius) - at(x - radius - 1);
      if (x >= 0) result.values[x * result.width + y] = sum / (2 * radius + 1);
    }
  }
  return result;
}

}  // namespace

const Glyph& Glyph::Of(const Form& form) {
  return AppState<std::map<Form, Glyph>>().try_emplace(form, form).first->second;
}

Glyph::Glyph(Form form) : form_(std::move(form)) {
  const Rect ink = Fonts::InkBounds(form_.parts);
  const float room = Growth() + kMarginEms + (form_.blurred ? kBlurPasses * kBlurRadiusEms : 0);
  area_ = Rect::Between(ink.min - Vec2{room, room}, ink.Max() + Vec2{room, room});
}

const Glyph& Glyph::Outlined(float width, bool blurred) const {
  const float limited = Clamp01(width / kMaxOutlineEms) * kMaxOutlineEms;
  return Of({form_.parts, static_cast<int>(std::lround(limited / kOutlineStepEms)), blurred});
}

Vec2 Glyph::Size() const { return area_.size * kNaturalFontSize; }

int Glyph::DetailFor(float pixelsPerUnit) const {
  if (IsBlank()) return 0;
  const float wanted = pixelsPerUnit * kNaturalFontSize * (form_.blurred ? 0.5f : kOversampling);
  return std::lower_bound(kDetails.begin(), kDetails.end() - 1, wanted) - kDetails.begin();
}

Bitmap Glyph::Render(int detail) const {
  const float pixelsPerEm = kDetails.at(detail);
  Fonts::Coverage coverage{static_cast<int>(std::ceil(area_.size.x * pixelsPerEm)),
                           static_cast<int>(std::ceil(area_.size.y * pixelsPerEm))};
  coverage.values.resize(coverage.width * coverage.height);
  Fonts::Rasterize(form_.parts, Growth(), area_, coverage);
  for (int pass = 0; form_.blurred && pass < 2 * kBlurPasses; ++pass) {
    coverage = BlurAndTranspose(coverage, std::lround(kBlurRadiusEms * pixelsPerEm));
  }

  Bitmap bitmap{coverage.width, coverage.height};
  bitmap.pixels.assign(coverage.values.size() * 4, 255);
  for (std::size_t i = 0; i < coverage.values.size(); ++i) {
    bitmap.pixels[i * 4 + 3] = coverage.values[i];
  }
  return bitmap;
}

float Glyph::Growth() const { return form_.outlineSteps * kOutlineStepEms; }

}  // namespace kalvora
