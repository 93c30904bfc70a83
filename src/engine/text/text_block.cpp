/*
 * Turns a styled text into coloured quads and measures it. Shaping and layout happen on demand and
 * are kept in one cache, which a changed text or style drops as a whole. LaidOut builds on Shaped
 * and adds a layout for the box asked for. AddGlyphs writes the glyph quads; AddEffects reads them
 * back from the mesh, so it has to run after AddGlyphs and after any change to their corners or
 * opacity that the effects should follow.
 */
#include "engine/text/text_block.hpp"

#include <optional>

#include "engine/text/glyph.hpp"
#include "engine/text/text_layout.hpp"

namespace kalvora {
namespace {

// The cluster's first character shows all of it. Its marks get blank quads in the same place, so
// that quads can be counted by characters.
void AddCluster(const ShapedText& text, const Fonts::Cluster& cluster, Vec2 pen, float fontSize,
                Color color, Mesh& mesh) {
  if (cluster.glyphs.empty()) return;
  const Glyph& glyph = Glyph::Of({cluster.glyphs});
  const Rect rect{pen + glyph.area().min * fontSize, glyph.area().size * fontSize};
  for (std::size_t index = cluster.begin; index < cluster.end; ++index) {
    const std::optional<Color>& tagged = text.marked.colors[index];
    // Opacities multiply: a tag at 0.5 in a text at 0.5 is drawn at 0.25.
    mesh.push_back(Quad::Of(rect, tagged ? tagged->WithAlpha(tagged->a * color.a) : color,
                            index == cluster.begin ? &glyph : &Glyph::Of({})));
  }
}

// A shadow or an outline.
struct Effect {
  float widthEms;
  bool blurred;
  Vec2 offset;
  Color color;
};

// `mesh` must not be `glyphs` itself, since adding quads could move those being read.
void AddEffect(const Mesh& glyphs, const Effect& effect, Mesh& mesh) {
  for (const Quad& quad : glyphs) {
    const auto* glyph = dynamic_cast<const Glyph*>(quad.picture);
    if (!glyph || glyph->IsBlank()) continue;

    const auto& [upperLeft, upperRight, lowerRight, lowerLeft] = quad.corners;
    // The edges of the quad, divided by the glyph's size in ems, give the length and direction of
    // one em as it now stands. An edge of 20 units on a glyph 0.5 ems wide makes 40 units per em,
    // and a turned quad turns its effect too.
    const Affine fromEms = Affine{(lowerRight.position - lowerLeft.position) / glyph->area().size.x,
                                  (upperLeft.position - lowerLeft.position) / glyph->area().size.y,
                                  lowerLeft.position + effect.offset};
    const Glyph& grown = glyph->Outlined(effect.widthEms, effect.blurred);
    Quad& added = mesh.emplace_back(
        Quad::Of(grown.area(), effect.color.WithAlpha(effect.color.a * upperLeft.color.a), &grown));
    for (Vertex& corner : added.corners) {
      // Measured from the glyph's lower left, where `fromEms` has its origin. The part that was
      // grown to the left or downwards becomes negative and so lands outside the glyph's quad.
      corner.position = fromEms(corner.position - glyph->area().min);
    }
  }
}

}  // namespace

struct TextBlock::Cache {
  ShapedText shaped;
  std::optional<float> preferredWidth;
  std::optional<Vec2> box;  // What `layout` was made for.
  TextLayout layout;
};

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  cache_.reset();
}

void TextBlock::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  cache_.reset();
}

float TextBlock::PreferredWidth() const {
  // Kept apart from `layout`, so that asking for the width does not displace the layout of the
  // current box.
  Cache& cache = Shaped();
  if (!cache.preferredWidth) {
    cache.preferredWidth = TextLayout::Fit(cache.shaped, style_, {}).Extent().x;
  }
  return *cache.preferredWidth;
}

float TextBlock::PreferredHeight(float width) const {
  return LaidOut({width, 0}).layout.Extent().y;
}

float TextBlock::FittedSize(Vec2 box) const { return LaidOut(box).layout.fontSize; }

bool TextBlock::Overflows(Vec2 box) const {
  const Cache& cache = LaidOut(box);
  return !cache.layout.FitsIn(box) || cache.shaped.LacksGlyphs();
}

std::vector<CaretStop> TextBlock::CaretStops() const {
  // The first stop, at 0, stands before the text. At size 40, advances of 0.5 and 0.25 ems give
  // stops at 0, 20 and 30.
  std::vector<CaretStop> stops(1);
  for (const Fonts::Cluster& cluster : Shaped().shaped.clusters) {
    stops.push_back({cluster.end, stops.back().x + cluster.advance * style_.size});
  }
  return stops;
}

void TextBlock::AddGlyphs(const Rect& box, Color color, Mesh& mesh) const {
  const Cache& cache = LaidOut(box.size);
  const TextLayout& layout = cache.layout;
  for (std::size_t line = 0; line < layout.lines.size(); ++line) {
    Vec2 pen = layout.Origin(line, box, style_.align);
    for (std::size_t i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
      const Fonts::Cluster& cluster = cache.shaped.clusters[i];
      AddCluster(cache.shaped, cluster, pen, layout.fontSize, color, mesh);
      pen.x += cluster.advance * layout.fontSize;
    }
  }
}

void TextBlock::AddEffects(Mesh& mesh) const {
  // Taken from the full size, so that it shrinks with the text: 4 units at size 40 are 0.1 ems, or
  // 2.4 units once fitted to 24.
  const float outlineEms = style_.outline / style_.size;
  Mesh beneath;
  // All shadows come before all outlines, so that no letter's shadow darkens its neighbour's
  // outline.
  if (style_.shadow != Vec2{}) {
    AddEffect(mesh, {outlineEms, true, style_.shadow, style_.shadowColor}, beneath);
  }
  if (style_.outline > 0) AddEffect(mesh, {outlineEms, false, {}, style_.outlineColor}, beneath);
  mesh.insert(mesh.begin(), beneath.begin(), beneath.end());
}

TextBlock::Cache& TextBlock::Shaped() const {
  if (!cache_) cache_ = std::make_unique<Cache>(ShapedText(text_, style_.colorTags));
  return *cache_;
}

TextBlock::Cache& TextBlock::LaidOut(Vec2 box) const {
  Cache& cache = Shaped();
  // Only the latest box is remembered; switching between two boxes fits the text anew each time.
  if (cache.box != box) cache.layout = TextLayout::Fit(cache.shaped, style_, box);
  cache.box = box;
  return cache;
}

}  // namespace kalvora
