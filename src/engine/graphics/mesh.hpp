// What everything on the screen is made of: quads that show a picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"

namespace kalvora {

// Rows from the top, four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// A sprite or a glyph. It makes its pixels only when it is first drawn, and at about the size at
// which it is shown; the atlas keeps them. A picture lives as long as the App.
class Picture {
 public:
  virtual ~Picture() = default;

  // Its natural size in screen units.
  virtual Vec2 Size() const = 0;
  // Which of its few renderings suits a drawing at that many pixels to a unit of its size.
  virtual int DetailFor(float pixelsPerUnit) const = 0;
  // The bitmap covers the whole picture, at whatever resolution.
  virtual Bitmap Render(int detail) const = 0;
};

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // (0, 0) is the picture's bottom left, (1, 1) its top right.
};

struct Quad {
  std::array<Vertex, 4> corners;     // Upper left, upper right, lower right, lower left.
  const Picture* picture = nullptr;  // Without one the quad is its plain colour.

  // For a space whose y grows up.
  static constexpr Quad Of(const Rect& rect, Color color, const Picture* picture = nullptr,
                           const Rect& uv = {{0, 0}, {1, 1}}) {
    const auto corner = [&](Vec2 at) {
      return Vertex{rect.min + rect.size * at, color, uv.min + uv.size * at};
    };
    return {{corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})}, picture};
  }
};

using Mesh = std::vector<Quad>;

}  // namespace kalvora
