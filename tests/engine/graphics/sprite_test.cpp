#include "engine/graphics/sprite.hpp"

#include "engine/graphics/bitmap.hpp"
#include "engine/resources/resources.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, LoadsOnlyPicturesInsideTheResources) {
  WritePng(folder.path() / "resources/wide.png", BlankBitmap(300, 7));
  WritePng(folder.path() / "outside.png", BlankBitmap(1, 1));
  WriteResource("text.png", "This is no picture, whatever its name says.");

  ASSERT_TRUE(LoadSprite("wide"));
  EXPECT_EQ(LoadSprite("wide")->Size(), (Vec2{300, 7}));
  EXPECT_EQ(LoadSprite("wide"), LoadSprite("wide"));
  for (const char* name : {"missing", "text", "../outside", ""}) EXPECT_FALSE(LoadSprite(name));
  EXPECT_ANY_THROW(Build(R"(<node><SpriteRenderer sprite="missing"/></node>)"));
}

TEST_F(SpriteTest, ADamagedFileIsNoticedOnlyWhenDrawnAndDrawsNothing) {
  WriteResource("cut.png", Resources::Read("art/icons/coin.png")->substr(0, 24));
  Build(R"(<node><SpriteRenderer sprite="cut"/></node>)");
  RunFrames();
  EXPECT_THAT(errors, testing::IsEmpty());

  const Bitmap picture = screenshot.Take();
  screenshot.Take();
  EXPECT_THAT(errors, testing::ElementsAre("The sprite cut is damaged"));
  EXPECT_EQ(*PixelAt(picture, picture.width / 2, picture.height / 2), *PixelAt(picture, 0, 0));
}

TEST_F(SpriteTest, DetailsAreHalvingsThatAreNeverMuchEnlarged) {
  const Sprite& coin = *LoadSprite("art/icons/coin");
  const std::pair<float, int> widths[] = {{3, 160},   {0.6f, 160}, {0.501f, 80},
                                          {0.3f, 80}, {0.25f, 40}, {0, 10}};
  for (const auto& [scale, width] : widths) {
    EXPECT_EQ(coin.Render(coin.DetailFor(scale)).width, width) << scale;
  }
}

TEST(BitmapTest, ShrinkingWeighsByAlphaAndSharesOutAnOddPixel) {
  const Bitmap source{3, 1, {0, 0, 0, 0, 200, 100, 0, 240, 50, 100, 0, 240}};
  EXPECT_THAT(Shrink(source, 2).pixels, testing::ElementsAre(200, 100, 0, 80, 100, 100, 0, 240));
}

}  // namespace
}  // namespace kalvora
