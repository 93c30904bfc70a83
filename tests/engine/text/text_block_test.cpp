/*
 * Follows text from its characters through line breaking and fitting to coloured quads. The
 * fixture's block is shared state: SetText and SetStyle stay in force until the next call, so
 * Glyphs and WidthOf replace its text and measure in whatever style was set last. Lines goes
 * around the block and runs ShapedText and TextLayout directly with the style it is given. Boxes
 * are mostly derived from measured widths, which keeps the tests free of the font's exact metrics.
 */
#include "engine/text/text_block.hpp"

#include <set>

#include "engine/base/utf8.hpp"
#include "engine/text/text_layout.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

class TextBlockTest : public EngineTest {
 protected:
  // Returns the glyph quads alone; shadows and outlines join the mesh in AddEffects.
  Mesh Glyphs(std::string_view text, const Rect& box = {}, Color color = kWhite) {
    block.SetText(text);
    Mesh mesh;
    block.AddGlyphs(box, color, mesh);
    return mesh;
  }

  float WidthOf(std::string_view text) {
    block.SetText(text);
    return block.PreferredWidth();
  }

  // Gives the characters of each laid-out line, including the space or line break that ends it. A
  // line names a half-open range of clusters and a cluster a half-open range of characters. Since
  // end - 1 is read, a line must hold at least one cluster.
  static std::vector<std::string> Lines(std::string_view text, const TextStyle& style, Vec2 box) {
    const ShapedText shaped(text, true);
    std::vector<std::string> lines;
    for (const TextLine& line : TextLayout::Fit(shaped, style, box).lines) {
      const std::size_t begin = shaped.clusters[line.begin].begin;
      const std::size_t end = shaped.clusters[line.end - 1].end;
      lines.push_back(Utf8::Encode(shaped.marked.characters.substr(begin, end - begin)));
    }
    return lines;
  }

  // Corners 0 and 2 lie diagonally opposite, so they span the whole quad.
  static Rect Bounds(const Quad& quad) {
    return Rect::Between(quad.corners[0].position, quad.corners[2].position);
  }

  // Shrinking is off, so widths from WidthOf hold exactly, and the left alignment fills a line
  // before starting the next.
  static constexpr TextStyle kFixed{.bestFit = false, .align = {0, 1}};
  TextBlock block;
};

TEST_F(TextBlockTest, EachVisibleCharacterHasOneQuad) {
  // Spaces, line breaks and zero-width characters have no quad, while combining marks and stray
  // bytes count one each. A tag with an unknown colour is plain text, and so is its closing tag:
  // 12 + 8 = 20 characters.
  const std::pair<std::string_view, std::size_t> kCases[] = {
      {"", 0},
      {" a\tb\r\nc\u00A0\u200B", 3},
      {"office", 6},  // The font has a ligature for "fi".
      {"<color=#ff0000>a</color><color=red>b", 2},
      {"<color=none></color>", 20},
      {"Ngu\u0303ye\u0302\u0303n", 9},
      {"น้ำที่", 6},  // The vowel of the first syllable is drawn as two glyphs.
      {"a恭ก喜б", 5},
      {"\u0E48a\xFF\xC3", 4},
  };
  for (const auto& [text, count] : kCases) {
    EXPECT_EQ(Glyphs(text).size(), count) << text;
    EXPECT_EQ(CountVisibleCharacters(text, true), static_cast<int>(count)) << text;
  }
}

TEST_F(TextBlockTest, ColorTagsNestKeepTheOpacityAndCanBeSwitchedOff) {
  const Color faded = kBlack.WithAlpha(0.5f);
  const Color red{1, 0, 0, 0.5f};
  const Color blue{0, 0, 1, 0.5f};
  std::vector<Color> colors;
  // A tag replaces the colour but keeps the alpha of 0.5, and a closing tag returns to the colour
  // around it, so d is red again and e is faded black.
  for (const Quad& quad : Glyphs("a<color=red>b<color=#0000FF>c</color>d</color>e", {}, faded)) {
    colors.push_back(quad.corners[0].color);
  }
  EXPECT_THAT(colors, ElementsAre(faded, red, blue, red, faded));

  block.SetStyle({.colorTags = false});
  // With tags switched off, the 11 characters of the tag itself are drawn.
  EXPECT_EQ(Glyphs("<color=red>").size(), 11u);
}

TEST_F(TextBlockTest, WrapsAtWordsAndInsideOnlyThoseThatAreTooLong) {
  const Vec2 box{WidthOf("one two"), 0};
  // The space at a break may hang over the edge: "one two " stands in a box as wide as "one two".
  // The empty line is kept.
  EXPECT_THAT(Lines("one two one\n\ntwo", kFixed, box),
              ElementsAre("one two ", "one\n", "\n", "two"));
  // The long word first moves to a line of its own and is split there, six letters and then the
  // remaining four.
  EXPECT_THAT(Lines("a oooooooooo", kFixed, {WidthOf("oooooo"), 0}),
              ElementsAre("a ", "oooooo", "oooo"));
  EXPECT_THAT(Lines("one two one", {.bestFit = false, .wrap = false}, box),
              ElementsAre("one two one"));
}

TEST_F(TextBlockTest, CentredLinesAreEvenedOut) {
  const Vec2 box{WidthOf("one one one one one"), 0};
  // Five words would fit on the first line and leave one alone; centred text is split three and
  // three instead.
  EXPECT_THAT(Lines("one one one one one one", {}, box),
              ElementsAre("one one one ", "one one one"));
}

TEST_F(TextBlockTest, ThaiBreaksAtItsMarkedWordsAndNeverInsideASyllableSign) {
  EXPECT_THAT(Lines("รับ\u200Bรางวัล\u200Bเลย", kFixed, {WidthOf("รับรางวัลเล"), 0}),
              ElementsAre("รับ\u200Bรางวัล\u200B", "เลย"));
  // Without marks, a break after เล would fit the box exactly, yet the whole of เลย moves down.
  EXPECT_THAT(Lines("รับรางวัลเลย", kFixed, {WidthOf("รับรางวัลเล"), 0}),
              ElementsAre("รับรางวัล", "เลย"));
  // A box one unit wide forces a break wherever one is allowed. Vowel and tone signs stay with
  // their consonant, as in น้ำ, while ใก and ล้ may part.
  EXPECT_THAT(Lines("ไม้ที่ใกล้น้ำมาก", kFixed, {1, 0}),
              ElementsAre("ไม้", "ที่", "ใก", "ล้", "น้ำ", "มา", "ก"));
}

TEST_F(TextBlockTest, BestFitShrinksBeforeItSplitsAWordAndOverflowsOnlyAtTheSmallestSize) {
  block.SetStyle({.size = 60, .minSize = 30});
  const float width = WidthOf("Congratulations");
  EXPECT_EQ(block.FittedSize({width, 500}), 60);
  // The width was measured at size 60, so three quarters of it fits size 60 * 0.75 = 45.
  EXPECT_NEAR(block.FittedSize({width * 0.75f, 500}), 45, 0.6f);

  // On one line the word would need size 60 * 0.4 = 24, below the minimum of 30, so it is split
  // and then fits.
  const Vec2 narrow{width * 0.4f, 500};
  EXPECT_GT(Lines(block.text(), block.style(), narrow).size(), 1u);
  EXPECT_FALSE(block.Overflows(narrow));

  // At 40 high there is no room for the split word even at size 30, so the size stops there and
  // the rest overflows.
  const Vec2 tiny{width * 0.4f, 40};
  EXPECT_EQ(block.FittedSize(tiny), 30);
  EXPECT_TRUE(block.Overflows(tiny));
}

TEST_F(TextBlockTest, ABoxOfThePreferredSizeHoldsTheTextAtFullSize) {
  block.SetText("Terus gabungkan! Kamu butuh 12.500 koin lagi.");
  for (const float width : {block.PreferredWidth(), 600.0f, 333.3f}) {
    // Height and fit must come from the same line breaks: one extra line caused by rounding, for
    // example at 333.3, would shrink the text.
    const Vec2 box{width, block.PreferredHeight(width)};
    EXPECT_EQ(block.FittedSize(box), block.style().size) << width;
    EXPECT_FALSE(block.Overflows(box)) << width;
  }
}

TEST_F(TextBlockTest, AlignsItsInkInTheBox) {
  const Rect box{{100, 200}, {400, 300}};
  EXPECT_LT(Distance(Bounds(Glyphs("H", box)[0]).Center(), box.Center()), 1.5f);

  block.SetStyle({.align = {1, 0}});
  const Rect ink = Bounds(Glyphs("H", box)[0]);
  EXPECT_NEAR(ink.Max().x, box.Max().x, 6);
  EXPECT_NEAR(ink.min.y, box.min.y, 6);
}

TEST_F(TextBlockTest, WhatNoFontHasShowsAMarkAndCountsAsOverflow) {
  for (const std::string_view text : {"\xFF", "\U0001F600"}) {
    const Bitmap mark = Glyphs(text).at(0).picture->Render(0);
    int ink = 0;
    // Every fourth byte from index 3 is alpha. The sum must exceed that of 20 opaque pixels, so
    // the mark can really be seen.
    for (std::size_t alpha = 3; alpha < mark.pixels.size(); alpha += 4) ink += mark.pixels[alpha];
    EXPECT_GT(ink, 20 * 255);
    EXPECT_TRUE(block.Overflows({}));
  }
  block.SetText("≈ ₫ ₽ ฿ 恭喜");
  // The same empty box gives false here, so the overflow above comes from the missing glyph and
  // not from the box.
  EXPECT_FALSE(block.Overflows({}));
}

TEST_F(TextBlockTest, AnAbsurdlyLongTextLosesItsEnd) {
  EXPECT_EQ(Glyphs(std::string(100'000, 'a')).size(), 4000u);
}

TEST_F(TextBlockTest, ShadowsAndOutlinesLieBeneathAllGlyphsAndFollowThem) {
  block.SetStyle({.outline = 4, .outlineColor = {1, 0, 0}, .shadow = {0, -6}});
  Mesh mesh = Glyphs("a b", {}, kWhite.WithAlpha(0.5f));
  // Moves the second glyph after layout but before the effects, which must start from where the
  // quad is now.
  for (Vertex& corner : mesh[1].corners) corner.position.y += 100;
  const Rect moved = Bounds(mesh[1]);
  block.AddEffects(mesh);

  // Two glyphs make six quads, drawn in order: shadows at 0 and 1, outlines at 2 and 3, glyphs at
  // 4 and 5. The odd ones belong to the moved "b".
  ASSERT_EQ(mesh.size(), 6u);
  EXPECT_LT(Distance(Bounds(mesh[1]).Center(), moved.Center() + Vec2{0, -6}), 0.01f);
  EXPECT_LT(Distance(Bounds(mesh[3]).min, moved.min - Vec2{4, 4}), 0.01f);
  // The outline takes over the text's alpha of 0.5.
  EXPECT_EQ(mesh[3].corners[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(Bounds(mesh[5]), moved);
}

TEST_F(TextBlockTest, AGlyphServesEverySizeWithFewRenderings) {
  const Picture* picture = Glyphs("g")[0].picture;
  block.SetStyle({.size = 90});
  EXPECT_EQ(Glyphs("g")[0].picture, picture);

  std::set<int> details;
  // Some fifty scales between 0.6 and 1.1 must share at most three renderings.
  for (float scale = 0.6f; scale < 1.1f; scale += 0.01f) details.insert(picture->DetailFor(scale));
  EXPECT_LE(details.size(), 3u);
  // The rendering chosen for half size has at least as many rows as it covers, so it is not
  // enlarged.
  EXPECT_GE(picture->Render(picture->DetailFor(0.5f)).height, picture->Size().y * 0.5f);
}

}  // namespace
}  // namespace kalvora
