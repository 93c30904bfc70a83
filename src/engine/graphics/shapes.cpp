#include "engine/graphics/shapes.hpp"

namespace kalvora {
namespace {

// Where a nine-slice is cut along one axis, from the lower end: in the mesh and in the picture.
struct Cuts {
  Cuts(float start, float length, float pictureLength, float low, float high, float scale)
      : position{start, start + low * scale, start + length - high * scale, start + length},
        uv{0, low / pictureLength, 1 - high / pictureLength, 1} {}

  std::array<float, 4> position;
  std::array<float, 4> uv;
};

float ScaleToFit(float borders, float length) { return borders > length ? length / borders : 1; }

}  // namespace

void AddNineSlice(Mesh& mesh, const Rect& rect, Color color, const Picture& picture,
                  const Insets& border) {
  if (rect.IsEmpty()) return;
  // Both ways alike, so that round corners stay round.
  const float scale = std::min(ScaleToFit(border.left + border.right, rect.size.x),
                               ScaleToFit(border.bottom + border.top, rect.size.y));
  const Cuts x(rect.min.x, rect.size.x, picture.Size().x, border.left, border.right, scale);
  const Cuts y(rect.min.y, rect.size.y, picture.Size().y, border.bottom, border.top, scale);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto corner = [&](int right, int up) {
        const int i = column + right;
        const int j = row + up;
        return Vertex{{x.position[i], y.position[j]}, color, {x.uv[i], y.uv[j]}};
      };
      const Vec2 size = corner(1, 1).position - corner(0, 0).position;
      if (size.x <= 0 || size.y <= 0) continue;
      mesh.push_back({{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}, &picture});
    }
  }
}

}  // namespace kalvora
