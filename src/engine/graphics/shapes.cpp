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

float ScaleToFit(float borders, float length, float scale) {
  return borders * scale > length ? length / borders : scale;
}

}  // namespace

void AddNineSlice(Mesh& mesh, const Rect& rect, Color color, const Picture& picture,
                  const Insets& border, float borderScale) {
  if (rect.IsEmpty()) return;
  // Both ways alike, so that round corners stay round.
  const float scale = std::min(ScaleToFit(border.left + border.right, rect.size.x, borderScale),
                               ScaleToFit(border.bottom + border.top, rect.size.y, borderScale));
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

void AddTiles(Mesh& mesh, const Rect& rect, Color color, const Picture& picture, Vec2 tileSize) {
  if (tileSize.x <= 0 || tileSize.y <= 0) return;
  for (int row = 0; row * tileSize.y < rect.size.y; ++row) {
    for (int column = 0; column * tileSize.x < rect.size.x; ++column) {
      const Vec2 offset{column * tileSize.x, row * tileSize.y};
      const Vec2 share{std::min(1.0f, (rect.size.x - offset.x) / tileSize.x),
                       std::min(1.0f, (rect.size.y - offset.y) / tileSize.y)};
      const Vec2 size = tileSize * share;
      const Rect tile{{rect.min.x + offset.x, rect.Max().y - offset.y - size.y}, size};
      mesh.push_back(Quad::Of(tile, color, &picture, {{0, 1 - share.y}, share}));
    }
  }
}

}  // namespace kalvora
