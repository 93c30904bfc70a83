#include "engine/ui/image.hpp"

#include "engine/graphics/shapes.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

// What lies behind the line through `point`, as seen from where `normal` points.
Mesh Cut(const Mesh& mesh, Vec2 point, Vec2 normal) {
  const auto beyond = [&](const Vertex& vertex) {
    const Vec2 offset = (vertex.position - point) * normal;
    return offset.x + offset.y;
  };

  Mesh kept;
  for (const Quad& quad : mesh) {
    std::vector<Vertex> outline;
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
      const Vertex& from = quad.corners[i];
      const Vertex& to = quad.corners[(i + 1) % quad.corners.size()];
      const float a = beyond(from);
      const float b = beyond(to);
      if (a <= 0) outline.push_back(from);
      if (a * b < 0) outline.push_back(Between(from, to, a / (a - b)));
    }
    // A fan of quads, of which the last may be a triangle.
    for (std::size_t i = 1; i + 1 < outline.size(); i += 2) {
      const Vertex& last = outline[std::min(i + 2, outline.size() - 1)];
      kept.push_back({{outline[0], outline[i], outline[i + 1], last}, quad.picture});
    }
  }
  return kept;
}

Mesh CutSector(const Mesh& mesh, Vec2 center, float amount) {
  const float angle = amount * 360 * kRadiansPerDegree;
  const Vec2 ahead{std::cos(angle), -std::sin(angle)};
  Mesh sector = Cut(mesh, center, {-1, 0});
  if (amount <= 0.5f) return Cut(sector, center, ahead);

  const Mesh leftPart = Cut(Cut(mesh, center, {1, 0}), center, ahead);
  sector.insert(sector.end(), leftPart.begin(), leftPart.end());
  return sector;
}

// One quad for each repeat of the picture that `uv` touches.
void AddRepeats(Mesh& mesh, const Rect& rect, Color color, const Picture& picture, const Rect& uv) {
  if (uv.IsEmpty()) return;
  const Vec2 unitsPerRepeat{rect.size.x / uv.size.x, rect.size.y / uv.size.y};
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
  binder.Read("fillMethod", fillMethod_);
  binder.Read("fillAmount", fillAmount_);
  binder.Read("uv", uvRect_);
  binder.Read("preserveAspect", preserveAspect_);

  const Transform& place = transform();
  if (place.sizeDelta == Vec2{} && place.anchorMin == place.anchorMax) SetNativeSize();
}

void Image::BuildMesh(Mesh& mesh) {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty() || (fillMethod_ != FillMethod::none && fillAmount_ <= 0)) return;

  if (!sprite_) {
    mesh.push_back(Quad::Of(rect, color()));
  } else if (IsSliced()) {
    AddNineSlice(mesh, rect, color(), *sprite_, border_);
  } else {
    AddRepeats(mesh, rect, color(), *sprite_, uvRect_);
  }

  if (fillAmount_ >= 1) return;
  const Vec2 edge = rect.min + rect.size * fillAmount_;
  if (fillMethod_ == FillMethod::horizontal) mesh = Cut(mesh, edge, {1, 0});
  if (fillMethod_ == FillMethod::vertical) mesh = Cut(mesh, edge, {0, 1});
  if (fillMethod_ == FillMethod::radial) mesh = CutSector(mesh, rect.Center(), fillAmount_);
}

Rect Image::DrawnRect() const {
  const Rect rect = transform().LocalRect();
  if (!preserveAspect_ || !sprite_) return rect;
  const Vec2 natural = sprite_->Size();
  const Vec2 size = natural * std::min(rect.size.x / natural.x, rect.size.y / natural.y);
  return {rect.min + (rect.size - size) * transform().pivot, size};
}

}  // namespace kalvora
