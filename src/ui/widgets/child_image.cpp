#include "ui/widgets/child_image.hpp"

#include <array>

#include "engine/graphics/sprite.hpp"
#include "engine/scene/transform.hpp"

namespace kalvora {
namespace {

// A vertical cut through the bar: its distance from the left end, and its place in the sprite.
struct Edge {
  float x = 0;
  float u = 0;
};

std::array<Edge, 4> Edges(float width, float filled, const Insets& border, float spriteWidth) {
  const float caps = border.left + border.right;
  const float fit = caps > width ? width / caps : 1;
  if (filled < caps * fit) {
    const float half = filled / 2;
    return {{{0, 0}, {half, half / spriteWidth}, {half, 1 - half / spriteWidth}, {filled, 1}}};
  }
  return {{{0, 0},
           {border.left * fit, border.left / spriteWidth},
           {filled - border.right * fit, 1 - border.right / spriteWidth},
           {filled, 1}}};
}

}  // namespace

void ChildImage::BuildMesh(Mesh& mesh) {
  const Rect rect = transform().LocalRect();
  if (!sprite() || !IsSliced() || rect.IsEmpty()) {
    Image::BuildMesh(mesh);
    return;
  }
  const auto edges = Edges(rect.size.x, rect.size.x * fillAmount(), border(), sprite()->Size().x);
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const Edge left = edges[i];
    const Edge right = edges[i + 1];
    mesh.push_back(Quad::Of({rect.min + Vec2{left.x, 0}, {right.x - left.x, rect.size.y}}, color(),
                            sprite(), {{left.u, 0}, {right.u - left.u, 1}}));
  }
}

}  // namespace kalvora
