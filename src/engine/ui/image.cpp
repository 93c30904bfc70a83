/*
 * Builds the quads of an image in one of three ways: a plain quad without a sprite, nine slices
 * with a border, or else one quad for each repeat of the sprite. A partial fill is then cut out of
 * the finished quads, so it works alike for all three. DrawnRect supplies the area, which is
 * smaller than the node's when the aspect is preserved.
 */
#include "engine/ui/image.hpp"

#include "engine/graphics/shapes.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

// Keeps what lies left of `x`, of quads that stand upright.
void CutOffAt(float x, Mesh& mesh) {
  // Quads that start at or beyond x go entirely, so a fill of 0 leaves none. Those that get past
  // the check below have a width above 0 to divide by.
  std::erase_if(mesh, [x](const Quad& quad) { return quad.corners[0].position.x >= x; });
  for (Quad& quad : mesh) {
    auto& [upperLeft, upperRight, lowerRight, lowerLeft] = quad.corners;
    if (upperRight.position.x <= x) continue;
    // A quad from 0 to 10 cut at 4 keeps 0.4. The uv is cut by the same share, so the picture is
    // cropped and not squeezed.
    const float kept = (x - upperLeft.position.x) / (upperRight.position.x - upperLeft.position.x);
    upperRight = Between(upperLeft, upperRight, kept);
    lowerRight = Between(lowerLeft, lowerRight, kept);
  }
}

// One quad for each repeat of the picture that `uv` touches.
void AddRepeats(Mesh& mesh, const Rect& rect, Color color, const Picture& picture, const Rect& uv) {
  // An empty uv would make the divisions below divide by zero.
  if (uv.IsEmpty()) return;
  const Vec2 unitsPerRepeat{rect.size.x / uv.size.x, rect.size.y / uv.size.y};
  // Shifts by whole repeats so that the loops can start at 0: a minimum of -0.25 with a size of 1
  // becomes 0.75 to 1.75, which touches columns 0 and 1.
  const Rect shown{uv.min - Vec2{std::floor(uv.min.x), std::floor(uv.min.y)}, uv.size};
  for (int row = 0; row < shown.Max().y; ++row) {
    for (int column = 0; column < shown.Max().x; ++column) {
      const Vec2 repeat{static_cast<float>(column), static_cast<float>(row)};
      const Rect part = shown.Intersection({repeat, {1, 1}});
      const Rect place{rect.min + (part.min - shown.min) * unitsPerRepeat,
                       part.size * unitsPerRepeat};
      mesh.push_back(Quad::Of(place, color, &picture, {part.min - repeat, part.size}));
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite_) transform().SetSize(sprite_->Size() * uvRect_.size);
}

void Image::Bind(Binder& binder) {
  Graphic::Bind(binder);
  binder.Read("sprite", sprite_);
  binder.Read("border", border_);
  binder.Read("filled", filled_);
  binder.Read("fillAmount", fillAmount_);
  binder.Read("uv", uvRect_);
  binder.Read("preserveAspect", preserveAspect_);

  const Transform& place = transform();
  // Anchors that lie apart give the node a size from its parent, so only a node with joined
  // anchors and no sizeDelta counts as unsized. This follows the reading of uv, which scales the
  // native size.
  if (place.sizeDelta == Vec2{} && place.anchorMin == place.anchorMax) SetNativeSize();
}

void Image::BuildMesh(Mesh& mesh) {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty()) return;

  if (!sprite_) {
    mesh.push_back(Quad::Of(rect, color()));
  } else if (IsSliced()) {
    AddNineSlice(mesh, rect, color(), *sprite_, border_);
  } else {
    AddRepeats(mesh, rect, color(), *sprite_, uvRect_);
  }

  if (filled_) CutOffAt(rect.min.x + rect.size.x * fillAmount_, mesh);
}

Rect Image::DrawnRect() const {
  const Rect rect = transform().LocalRect();
  if (!preserveAspect_ || !sprite_) return rect;
  const Vec2 natural = sprite_->Size();
  // The smaller ratio fits both sides: 200 by 100 in a square of 100 becomes 100 by 50, and a
  // pivot of 0.5 leaves 25 below and above.
  const Vec2 size = natural * std::min(rect.size.x / natural.x, rect.size.y / natural.y);
  return {rect.min + (rect.size - size) * transform().pivot, size};
}

}  // namespace kalvora
