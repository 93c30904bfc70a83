/*
 * Measures glyphs and turns their outlines into coverage. Rasterize loads each outline in working
 * units, strokes a grown copy if there is any growth or extra weight, and fills both into the same
 * coverage, where MergeSpans keeps the larger value. InkBounds works from HarfBuzz's extents
 * instead and loads no outline.
 */
#include "engine/text/fonts.hpp"
#include "engine/text/freetype/font.hpp"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace kalvora::Fonts {
namespace {

// Outlines are stroked at this size, where FreeType's whole numbers are fine enough.
constexpr float kWorkingUnitsPerEm = 16384;
constexpr float kUnitsPerPixel = 64;
constexpr float kFixedOne = 65536;

using Contours = Handle<FT_GlyphRec, FT_Done_Glyph>;

FT_Outline* OutlineOf(const Contours& shape) {
  return &reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

void Scale(const Contours& shape, Vec2 factor) {
  // FreeType's matrices are in 16.16 fixed point: a factor of 0.5 becomes 32768.
  const FT_Matrix matrix{std::lround(factor.x * kFixedOne), 0, 0,
                         std::lround(factor.y * kFixedOne)};
  FT_Outline_Transform(OutlineOf(shape), &matrix);
}

// In working units. Null if the font cannot give the glyph.
Contours Load(const PlacedGlyph& glyph) {
  const Font& font = FontAt(glyph.font);
  FT_Glyph loaded = nullptr;
  if (FT_Load_Glyph(font.face(), glyph.id, FT_LOAD_NO_SCALE) != 0 ||
      FT_Get_Glyph(font.face()->glyph, &loaded) != 0) {
    return nullptr;
  }
  Contours shape(loaded);
  // Unscaled outlines come in whole font units. At 1000 units to an em and scale 1, each becomes
  // 16.384 working units.
  const float factor = font.emsPerUnit() * kWorkingUnitsPerEm;
  Scale(shape, {factor, factor});
  return shape;
}

Contours Grown(const Contours& shape, float growth) {
  FT_Stroker made = nullptr;
  if (FT_Stroker_New(Library(), &made) != 0) return nullptr;
  const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
  FT_Stroker_Set(made, std::lround(growth * kWorkingUnitsPerEm), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);

  FT_Glyph border = shape.get();
  const bool failed = FT_Glyph_StrokeBorder(&border, made, /*inside=*/false, /*destroy=*/false);
  // On failure, border may still be the glyph that shape owns, and a second owner would release it
  // twice.
  return Contours(failed ? nullptr : border);
}

// Spans come with y up. Where shapes overlap, the fuller one counts.
void MergeSpans(int y, int count, const FT_Span* spans, void* target) {
  Coverage& coverage = *static_cast<Coverage*>(target);
  // Rows are stored from the top: with a height of 10, y = 0 goes to row 9.
  std::uint8_t* row = &coverage.values[(coverage.height - 1 - y) * coverage.width];
  for (const FT_Span& span : std::span(spans, count)) {
    for (std::uint8_t& value : std::span(row + span.x, span.len)) {
      value = std::max(value, span.coverage);
    }
  }
}

// Changes the shape itself, from working units to 64ths of a pixel, so a shape can be filled only
// once.
void Fill(const Contours& shape, Vec2 origin, const Rect& area, Coverage& coverage) {
  if (!shape) return;
  // An area 1.5 ems wide on 48 pixels gives 48 / 1.5 * 64 = 2048 units per em, so the outline
  // shrinks by 2048 / 16384 = 0.125.
  const Vec2 unitsPerEm =
      Vec2{coverage.width / area.size.x, coverage.height / area.size.y} * kUnitsPerPixel;
  const Vec2 offset = (origin - area.min) * unitsPerEm;
  Scale(shape, unitsPerEm / kWorkingUnitsPerEm);
  FT_Outline_Translate(OutlineOf(shape), std::lround(offset.x), std::lround(offset.y));

  // Direct rendering hands the spans straight to MergeSpans, which checks no bounds; the clip box
  // keeps them inside the coverage.
  FT_Raster_Params parameters{
      .flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
      .gray_spans = MergeSpans,
      .user = &coverage,
      .clip_box = {0, 0, coverage.width, coverage.height}};
  FT_Outline_Render(Library(), OutlineOf(shape), &parameters);
}

}  // namespace

Rect InkBounds(std::span<const PlacedGlyph> glyphs) {
  Rect bounds;
  for (const PlacedGlyph& glyph : glyphs) {
    const Font& font = FontAt(glyph.font);
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(font.shaper(), glyph.id, &extents);
    const Vec2 upperLeft =
        Vec2{glyph.x, glyph.y} + Vec2(extents.x_bearing, extents.y_bearing) * font.emsPerUnit();
    // HarfBuzz gives the upper left corner and a negative height, so growing means left and up for
    // one corner, right and down for the other.
    const Vec2 weight = Vec2{1, -1} * font.extraWeightEms();
    const Vec2 from = upperLeft - weight;
    const Vec2 to = upperLeft + Vec2(extents.width, extents.height) * font.emsPerUnit() + weight;
    bounds = bounds.IsEmpty() ? Rect::Between(from, to) : bounds.Including(from).Including(to);
  }
  return bounds;
}

void Rasterize(std::span<const PlacedGlyph> glyphs, float growth, const Rect& area,
               Coverage& coverage) {
  for (const PlacedGlyph& glyph : glyphs) {
    const Contours shape = Load(glyph);
    if (!shape) continue;
    const float radius = growth + FontAt(glyph.font).extraWeightEms();
    // The border has to be made before the shape is filled, as filling rescales it. If stroking
    // fails, the glyph is still drawn without its growth.
    if (radius > 0) Fill(Grown(shape, radius), {glyph.x, glyph.y}, area, coverage);
    // A border can fold over itself in a tight bend; the glyph itself is never left with a hole.
    Fill(shape, {glyph.x, glyph.y}, area, coverage);
  }
}

}  // namespace kalvora::Fonts
