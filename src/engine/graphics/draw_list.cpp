/*
 * Gathers quads into batches of triangles for the renderer. Between Begin and End, each Add
 * converts its quads to pixels, chooses a detail for their pictures, drops what is out of sight
 * and appends the rest. A batch is drawn when the clip changes, when the atlas runs out of room,
 * or at End.
 */
#include "engine/graphics/draw_list.hpp"

#include "engine/app/screen.hpp"
#include "engine/graphics/atlas.hpp"

namespace kalvora {
namespace {

constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};
// Scales along the two sides that differ by less than this count as the same.
constexpr float kEvenScaleRatio = 1.01f;

// Rounds the edges, not the size, so that areas that touch still do so afterwards. From 0.4 to
// 10.6 becomes 0 to 11, though the size of 10.2 alone would round to 10.
PixelRect Rounded(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = round(rect.min.x);
  const int y = round(rect.min.y);
  return {x, y, round(rect.Max().x) - x, round(rect.Max().y) - y};
}

// Tests the box around the quad, so a rotated one may pass although only its box touches the area.
bool Overlaps(const Quad& quad, const Rect& area) {
  Rect bounds{quad.corners[0].position, {}};
  for (const Vertex& corner : quad.corners) bounds = bounds.Including(corner.position);
  return !bounds.Intersection(area).IsEmpty();
}

// Opposite corners span a uv area of 1 for a whole picture, mirrored or not, and less for a part.
bool ShowsWholePicture(const Quad& quad) {
  const Vec2 diagonal = quad.corners[2].uv - quad.corners[0].uv;
  return std::abs(diagonal.x * diagonal.y) >= 1;
}

// How many pixels a unit of the picture covers. A part that is stretched one way, as the side of a
// frame is, gains nothing from more than the `meshScale` at which its neighbours are drawn.
float PixelsPerUnit(const Quad& inPixels, float meshScale) {
  // A side along which the uv does not change has no length in the picture, and counts as 0
  // instead of dividing by it.
  const auto along = [&](const Vertex& from, const Vertex& to) {
    const float units = ((to.uv - from.uv) * inPixels.picture->Size()).Length();
    return units > 0 ? Distance(from.position, to.position) / units : 0;
  };
  const auto& corners = inPixels.corners;
  const auto [low, high] =
      std::minmax({along(corners[0], corners[1]), along(corners[1], corners[2])});
  // At a `meshScale` of 2, a part drawn at 20 pixels a unit along one side and 2 along the other
  // asks for 2, not 20.
  const bool stretchedPart = !ShowsWholePicture(inPixels) && high > low * kEvenScaleRatio;
  return stretchedPart ? std::min(high, meshScale) : high;
}

std::array<std::uint8_t, 4> ToBytes(Color color, bool premultiplied) {
  const auto toByte = [](float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
  };
  // The product scales alpha too, so alpha is put back. White at half opacity becomes 128 in all
  // four channels.
  if (premultiplied) color = (color * Clamp01(color.a)).WithAlpha(color.a);
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace

void DrawList::Begin() {
  screenToPixels_ = Screen::ToPixels();
  screen_ = {{}, Screen::Size()};
  drawCalls_ = 0;
  atlas_.CountFrame();
}

int DrawList::End() {
  Flush();
  return drawCalls_;
}

void DrawList::Add(std::span<const Quad> quads, const Affine& toScreen, const DrawStyle& style) {
  const Rect shown = style.clip ? style.clip->Intersection(screen_) : screen_;
  if (style.tint.a <= 0 || shown.IsEmpty()) return;
  const Rect area = screenToPixels_.MapBounds(shown);
  const PixelRect clip = Rounded(area);
  const Affine toPixels = screenToPixels_ * toScreen;
  const float meshScale = std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length());

  const Picture* previous = nullptr;
  int detail = 0;
  for (Quad quad : quads) {
    for (Vertex& corner : quad.corners) corner.position = toPixels(corner.position);
    // The parts of a picture share the first one's detail, so that no seam shows between them.
    if (quad.picture != previous || ShowsWholePicture(quad)) {
      // Without a picture the detail is fixed at 0, so all plain quads share one white patch.
      detail = quad.picture ? quad.picture->DetailFor(PixelsPerUnit(quad, meshScale)) : 0;
      previous = quad.picture;
    }
    // Comes after the choice of detail, so that a hidden first part still sets it for the others,
    // and before the atlas, so that hidden pictures take no room.
    if (!Overlaps(quad, area)) continue;
    // Flush draws with `clip_`, so the old batch must go before the new clip is stored.
    if (clip != clip_) Flush();
    clip_ = clip;
    Append(quad, PlaceInAtlas(quad.picture, detail), style);
  }
}

Rect DrawList::PlaceInAtlas(const Picture* picture, int detail) {
  if (const auto place = atlas_.Find(picture, detail)) return *place;
  // The gathered vertices point at places in the atlas that MakeRoom gives up, so they are drawn
  // first.
  Flush();
  atlas_.MakeRoom();
  return atlas_.Find(picture, detail).value();
}

void DrawList::Append(const Quad& inPixels, const Rect& place, const DrawStyle& style) {
  const int first = static_cast<int>(vertices_.size());
  for (const int corner : kQuadTriangles) indices_.push_back(first + corner);

  const bool premultiplied = renderer_.IsPremultiplied();
  for (const Vertex& corner : inPixels.corners) {
    // A picture's v grows upwards but its place is measured from the top, so v = 1 lands on the
    // upper edge.
    const Vec2 fromTopLeft{Clamp01(corner.uv.x), 1 - Clamp01(corner.uv.y)};
    vertices_.push_back({corner.position, ToBytes(corner.color * style.tint, premultiplied),
                         place.min + place.size * fromTopLeft});
  }
}

void DrawList::Flush() {
  if (vertices_.empty()) return;
  renderer_.DrawTriangles(atlas_.texture(), vertices_, indices_, clip_);
  vertices_.clear();
  indices_.clear();
  ++drawCalls_;
}

}  // namespace kalvora
