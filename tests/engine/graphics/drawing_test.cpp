// What the board's drawables put on the screen, read back from the real graphics driver.
#include "engine/app/screen.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

auto IsAbout(Rgb color) {
  return testing::Pointwise(testing::DoubleNear(2), std::vector(color.begin(), color.end()));
}

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { Screen::SetPixelSize({270, 480}); }

  // A sprite of 64x64 pixels whose colour at each pixel is `paint(x, y)`.
  template <class Paint>
  void WriteSprite(const std::string& name, Paint paint) {
    Bitmap bitmap = BlankBitmap(64, 64);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) std::ranges::copy(paint(x, y), PixelAt(bitmap, x, y));
    }
    WritePng(folder.path() / "resources" / (name + ".png"), bitmap);
  }

  void Draw() { picture = screenshot.Take(); }

  Rgb AtPixel(Vec2 at) const {
    const std::uint8_t* pixel = PixelAt(picture, static_cast<int>(at.x), static_cast<int>(at.y));
    return {pixel[0], pixel[1], pixel[2]};
  }
  Rgb At(Vec2 world) const { return AtPixel((Screen::ToPixels() * Camera::MainView())(world)); }

  Bitmap picture;
};

TEST_F(DrawingTest, SpritesStandUprightAndTurnClockwise) {
  WriteSprite("flag", [](int x, int y) {
    return y >= 32 ? std::array{0, 0, 255, 255}
                   : std::array{x < 32 ? 255 : 0, x < 32 ? 0 : 255, 0, 255};
  });
  Node& flag = Build(R"(<node pos="1 2"><SpriteRenderer sprite="flag" size="2"/></node>)");
  Draw();
  EXPECT_EQ(AtPixel({135 + 24, 240 + 72}), kRed);  // 48 pixels a unit, and y grows down.
  EXPECT_EQ(At({1.5f, 1.5f}), kGreen);
  EXPECT_EQ(At({0.5f, 2.5f}), kBlue);

  flag.transform().localRotation = 90;
  Draw();
  EXPECT_EQ(At({1.5f, 1.5f}), kRed);
}

TEST_F(DrawingTest, DrawablesCoverEachOtherByOrderWhileTheyRun) {
  Node& red = Build(R"(<node><SpriteRenderer size="1" color="#ff0000" order="2"/></node>)");
  Node& green = Build(R"(<node><SpriteRenderer size="1" color="#00ff00" order="1"/></node>)");
  Node& blue = Build(R"(<node><SpriteRenderer size="1" color="#0000ff" order="1"/></node>)");
  const auto seen = [&] { return Draw(), At({}); };
  EXPECT_EQ(seen(), kRed);
  red.Destroy();
  EXPECT_EQ(seen(), kBlue);
  green.Get<SpriteRenderer>()->order = 3;
  EXPECT_EQ(seen(), kGreen);
  green.SetActive(false);
  EXPECT_EQ(seen(), kBlue);
  blue.SetActive(false);
  EXPECT_NE(seen(), kBlue);
}

TEST_F(DrawingTest, BlendsInOneCall) {
  Build(R"(<node><SpriteRenderer size="4" color="#0000ff"/>
    <node pos="-1 0"><SpriteRenderer size="1" color="#ff000080" order="1"/></node>
  </node>)");
  Draw();
  EXPECT_THAT(At({-1, 0}), IsAbout({128, 0, 127}));
  EXPECT_EQ(screenshot.DrawCalls(), 1);
}

TEST_F(DrawingTest, NothingBehindAnOpaqueCanvasIsDrawn) {
  Build(R"(<node pos="-2 0"><SpriteRenderer size="1" color="#ff0000"/></node>)");
  Build(R"(<node><Canvas order="1"/><node size="99"><Image color="#00ff00"/></node></node>)");
  Node& curtain = Build(R"(<node><Canvas order="2" opaque="true"/></node>)");
  Build(R"(<node><Canvas order="3"/>
    <node pos="384 0" size="99"><Image color="#0000ff"/></node></node>)");
  const auto seen = [&] { return Draw(), std::array{At({-2, 0}), At({}), At({2, 0})}; };
  EXPECT_THAT(seen(), testing::ElementsAre(testing::Ne(kRed), testing::Ne(kGreen), kBlue));
  curtain.Destroy();
  EXPECT_THAT(seen(), testing::ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(DrawingTest, ScaledEdgesHaveNoDarkFringe) {
  WriteSprite("wedge", [](int x, int y) {
    return x > y ? std::array{255, 255, 255, 255} : std::array{0, 0, 0, 0};
  });
  Build(R"(<node><SpriteRenderer size="20" order="-1"/>
    <node pos="0 -2" rotation="17"><SpriteRenderer sprite="wedge" size="0.3"/></node>
    <node pos="0 1" rotation="17"><SpriteRenderer sprite="wedge" size="3"/></node>
  </node>)");
  Draw();
  EXPECT_GE(std::ranges::min(picture.pixels), 253);
}

TEST_F(DrawingTest, DashesKeepTheirRhythmRoundACorner) {
  Build(R"(<node><LineRenderer points="-2 0 1.25 0 1.25 3" width="0.2" dash="0.5" gap="1"
                               color="#ff0000"/></node>)");
  Draw();
  for (const Vec2 dash : {Vec2{-1.75f, 0}, {-0.25f, 0}, {1.1f, 0}, {1.25f, 0.18f}, {1.25f, 1.5f}}) {
    EXPECT_EQ(At(dash), kRed) << dash.x << ' ' << dash.y;
  }
  for (const Vec2 gap : {Vec2{-1, 0}, {0.5f, 0}, {1.25f, 0.4f}, {1.25f, 2.2f}}) {
    EXPECT_NE(At(gap), kRed) << gap.x << ' ' << gap.y;
  }
}

TEST_F(DrawingTest, ParticlesLeaveFromWhereTheEffectWasPutAtItsScale) {
  Node& effect = Build(R"(<node><ParticleSystem burst="1" gravity="2" life="2" size="0.2"
      startColor="#ff0000"/></node>)");
  effect.transform().SetPosition({-1, 0});
  effect.transform().localScale = {2, 2};
  RunFrames();
  effect.transform().SetPosition({0, -4});
  RunSeconds(1);
  Draw();
  EXPECT_THAT(At({-0.85f, 2.15f}), IsAbout(kRed));
}

TEST_F(DrawingTest, TheCameraCentresItsNodeOnAnyScreen) {
  Build(R"(<node pos="1 2"><Camera width="10"/></node>)");
  Screen::SetPixelSize({540, 1200});
  EXPECT_EQ(Camera::Main()->WorldToScreen({1, 2}), (Vec2{540, 1200}));
  EXPECT_LT(Distance(Camera::Main()->ScreenToWorld({0, 120}), {-4, 12}), 1e-4f);
}

TEST_F(DrawingTest, AWideWindowShowsTheScreenBetweenBars) {
  Build(R"(<node><SpriteRenderer size="100" color="#00ff00"/></node>)");
  Draw();
  Screen::SetPixelSize({470, 480});
  Draw();
  ASSERT_EQ(picture.width, 470);
  EXPECT_NE(AtPixel({99, 0}), kGreen);
  EXPECT_EQ(AtPixel({100, 0}), kGreen);
  EXPECT_EQ(AtPixel({369, 479}), kGreen);
  EXPECT_NE(AtPixel({370, 479}), kGreen);
}

TEST_F(DrawingTest, ASecondAppIsNotDrawnWithTheFirstOnesPictures) {
  for (const Rgb color : {kRed, kGreen, kBlue}) {
    Restart();
    WriteSprite("tile", [&](int, int) { return std::array{color[0], color[1], color[2], 255}; });
    Build(R"(<node><SpriteRenderer sprite="tile"/></node>)");
    Draw();
    EXPECT_EQ(At({}), color);
  }
}

TEST_F(DrawingTest, AScreenshotThatCannotBeMadeThrows) {
  EXPECT_THROW(Shot(folder.path() / "missing/shot.png"), std::runtime_error);
  Screen::SetPixelSize({1e6, 1e6});
  EXPECT_THROW(Draw(), std::runtime_error);
}

}  // namespace
}  // namespace kalvora
