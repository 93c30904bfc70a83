// Batching, the choice of detail and the atlas, against a renderer that only takes notes.
#include "engine/graphics/draw_list.hpp"

#include "engine/app/screen.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/shapes.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

// A square of one shade of red, whose detail is the percentage at which it is shown.
struct Swatch : Picture {
  Swatch(int side, std::uint8_t shade = 1) : side(side), shade(shade) {}

  Vec2 Size() const override { return {100, 100}; }
  int DetailFor(float pixelsPerUnit) const override { return std::lround(pixelsPerUnit * 100); }
  Bitmap Render(int detail) const override {
    renderings.push_back(detail);
    Bitmap bitmap = BlankBitmap(side, side);
    std::fill_n(bitmap.pixels.data(), bitmap.pixels.size(), shade);
    return bitmap;
  }

  int side;
  std::uint8_t shade;
  mutable std::vector<int> renderings;
};

struct NotedTexture : Texture {
  void Write(int x, int y, const Bitmap& bitmap) override {
    const Vec2 extent{1.0f * bitmap.width, 1.0f * bitmap.height};
    const Rect area{{1.0f * x, 1.0f * y}, extent};
    EXPECT_EQ(area.Intersection({{}, size}), area);
    writes.emplace_back(area, bitmap.pixels[0]);
  }

  // The shade that was last written there.
  int ShadeAt(Vec2 uv) const {
    int shade = 0;
    for (const auto& [area, written] : writes) shade = area.Contains(uv * size) ? written : shade;
    return shade;
  }

  Vec2 size;
  std::vector<std::pair<Rect, int>> writes;
};

struct NotingRenderer : Renderer {
  bool IsPremultiplied() const override { return false; }
  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    auto texture = std::make_unique<NotedTexture>();
    texture->size = {1.0f * width, 1.0f * height};
    ++texturesMade;
    return texture;
  }
  void Clear(Color) override {}
  void DrawTriangles(Texture& texture, std::span<const RenderVertex> vertices, std::span<const int>,
                     const PixelRect& clip) override {
    clips.push_back(clip);
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
      shades.push_back(static_cast<NotedTexture&>(texture).ShadeAt(vertices[quad].uv));
    }
  }
  Bitmap ReadBack() override { return {}; }

  int texturesMade = 0;
  std::vector<PixelRect> clips;  // Of each draw call.
  std::vector<int> shades;       // Of each quad.
};

class DrawListTest : public EngineTest {
 protected:
  DrawListTest() {
    Screen::SetPixelSize({540, 960});
    list.Begin();
  }

  void Add(const Swatch& swatch, const DrawStyle& style = {}) {
    list.Add(Quad::Of({{}, {100, 100}}, kWhite, &swatch), {}, style);
  }
  void NextFrame() {
    list.End();
    list.Begin();
  }

  NotingRenderer renderer;
  Atlas atlas{renderer};
  DrawList list{renderer, atlas};
};

TEST_F(DrawListTest, OnlyAClipEndsABatchAndWhatIsHiddenCostsNothing) {
  const Swatch first(8), second(8), hidden(8);
  Add(first);
  Add(hidden, {.clip = Rect{{200, 200}, {50, 50}}});
  Add(hidden, {.tint = kClear});
  Add(second);
  Add(first, {.clip = Rect{{-20, 40}, {120, 60}}});
  EXPECT_EQ(list.End(), 2);
  EXPECT_THAT(renderer.clips, ElementsAre(PixelRect{0, 0, 540, 960}, PixelRect{0, 910, 50, 30}));
  EXPECT_EQ(renderer.shades.size(), 3u);
  EXPECT_THAT(first.renderings, ElementsAre(50));
  EXPECT_THAT(hidden.renderings, ElementsAre());
}

TEST_F(DrawListTest, DetailFollowsTheSizeOnScreenButNotTheStretchOfAFrame) {
  const Swatch enlarged(8), half(8), frame(8), post(8);
  list.Add(Quad::Of({{}, {400, 100}}, kWhite, &enlarged), Affine::From({500, 500}, 30, {2, 2}));
  list.Add(Quad::Of({{}, {150, 300}}, kWhite, &half, {{}, {0.5f, 1}}), {});
  Mesh mesh;
  AddNineSlice(mesh, {{}, {900, 900}}, kWhite, frame, {20, 20, 20, 20});
  AddNineSlice(mesh, {{}, {900, 900}}, kWhite, post, {0, 20, 0, 20});
  list.Add(mesh, {});
  EXPECT_THAT(enlarged.renderings, ElementsAre(400));
  EXPECT_THAT(half.renderings, ElementsAre(150));
  EXPECT_THAT(frame.renderings, ElementsAre(50));
  EXPECT_THAT(post.renderings, ElementsAre(50));
}

TEST_F(DrawListTest, AFullAtlasMakesRoomWithoutGrowingOrShowingAWrongPicture) {
  const Swatch always(100, 200);
  std::vector<Swatch> passing;
  std::vector<int> expected;
  for (int shade = 1; shade <= 12; ++shade) passing.emplace_back(900, shade);
  for (const Swatch& swatch : passing) {
    for (int frame = 0; frame < 20; ++frame) {
      Add(always);
      Add(swatch);
      expected.insert(expected.end(), {always.shade, swatch.shade});
      NextFrame();
    }
  }
  EXPECT_EQ(renderer.shades, expected);
  EXPECT_GT(always.renderings.size(), 1u);
  EXPECT_EQ(renderer.texturesMade, 1);
}

TEST_F(DrawListTest, TheAtlasGrowsUntilAFrameFits) {
  const Swatch swatches[] = {{1100, 1}, {1100, 2}, {1100, 3}};
  for (int frame = 0; frame < 4; ++frame) {
    renderer.clips.clear();
    renderer.shades.clear();
    for (const Swatch& swatch : swatches) Add(swatch);
    NextFrame();
    EXPECT_THAT(renderer.shades, ElementsAre(1, 2, 3));
  }
  EXPECT_EQ(renderer.clips.size(), 1u);
  EXPECT_EQ(renderer.texturesMade, 2);
}

TEST_F(DrawListTest, TheSmallAtlasOfASmallWindowGrowsForAnyPicture) {
  Atlas small(renderer);
  const Swatch huge(2100);
  EXPECT_FALSE(small.Find(&huge, 0));
  small.MakeRoom();
  EXPECT_TRUE(small.Find(&huge, 0));
}

TEST(ShapesTest, ANineSliceKeepsItsBordersAndShrinksThemEvenly) {
  const Swatch picture(8);
  const auto upperLeftPart = [&](Vec2 size) {
    Mesh mesh;
    AddNineSlice(mesh, {{}, size}, kWhite, picture, {10, 25, 30, 50});
    const auto part = std::ranges::find(mesh, Vec2{0, size.y},
                                        [](const Quad& quad) { return quad.corners[0].position; });
    EXPECT_EQ(part->corners[2].uv, (Vec2{0.1f, 0.75f}));
    return part->corners[1].position - part->corners[3].position;
  };
  EXPECT_EQ(upperLeftPart({400, 300}), (Vec2{10, 25}));
  EXPECT_EQ(upperLeftPart({20, 300}), (Vec2{5, 12.5f}));
}

}  // namespace
}  // namespace kalvora
