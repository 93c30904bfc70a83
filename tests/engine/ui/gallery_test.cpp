// Set KALVORA_SHOTS to a folder to look at what these tests draw.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/graphics/bitmap.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface_test.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

// Draws the interface and inspects the result, both its pixels and whether its texts fit. Draw
// keeps the latest image in picture, which ColorAt and GreenCastAt read, so a change has to be
// drawn before its colour is checked.
class GalleryTest : public InterfaceTest {
 protected:
  // Half the interface's 1080 by 1920 units, so one pixel covers two units each way.
  GalleryTest() { Screen::SetPixelSize({540, 960}); }

  void Draw() {
    picture = screenshot.Take();
    if (const char* shots = std::getenv("KALVORA_SHOTS")) {
      // The running number keeps several images of one test apart.
      WritePng(std::filesystem::path(shots) / fmt::format("{}_{}.png", TestName(), ++shotCount),
               picture);
    }
  }

  static std::string TestName() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // Takes a point in interface units, which must lie within the picture, and leaves out its alpha.
  std::array<int, 3> ColorAt(Vec2 point) const {
    const Vec2 at = Screen::ToPixels()(point);
    const std::uint8_t* pixel = PixelAt(picture, static_cast<int>(at.x), static_cast<int>(at.y));
    return {pixel[0], pixel[1], pixel[2]};
  }
  // Green minus blue is 0 for black and for any grey, so a positive result tells the green button
  // from both.
  int GreenCastAt(Vec2 point) const { return ColorAt(point)[1] - ColorAt(point)[2]; }

  // Walks the whole tree but skips hidden texts. The count lets a test prove that texts were
  // really looked at.
  void ExpectTextsFit(const Node& node) {
    if (const Text* text = node.Get<Text>(); text && IsVisible(node)) {
      EXPECT_FALSE(text->Overflows()) << text->text();
      ++textCount;
    }
    for (const Node* child : node.Children()) ExpectTextsFit(*child);
  }

  Bitmap picture;
  int shotCount = 0;
  int textCount = 0;
};

TEST_F(GalleryTest, EveryPieceHoldsItsTextInFourScripts) {
  std::stringstream gallery;
  gallery << std::ifstream(KALVORA_TESTS_FOLDER "/engine/ui/gallery.xml").rdbuf();
  view = &Build(gallery.str());
  RunSeconds(0.5);
  Draw();
  // The open list adds its own texts to those checked below.
  Tap("dropdown");
  RunSeconds(0.5);
  Draw();

  ExpectTextsFit(*view);
  // Guards against an empty gallery, in which every text would fit.
  EXPECT_GT(textCount, 25);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(GalleryTest, APopupFitsItsContentBlocksTheGameAndWorksWhileItPopsIn) {
  Show(R"(<Image sprite="art/board/sky" raycastTarget="false"/>
    <include src="Shared/Popup" titleText="Congratulations!" close="btnClose" fit="true">
      <node size="400 340">
        <include src="Shared/Rays"/>
        <include src="Shared/Icon" sprite="art/icons/coin_pile" size="280"/>
      </node>
      <node><Text style="amount" text="+30,000"/></node>
      <node name="note"><Text style="muted" text="≈ $0.06"/></node>
      <include src="Shared/Bar" value="0.57" label="label" text="284,500/500,000"/>
      <include src="Shared/Button" name="btnOK" text="Double" icon="art/icons/video" badge="x2"/>
      <include src="Shared/TextButton" name="btnCollect" text="Collect"/>
    </include>)");
  // Checked before any time is run, so the buttons must take taps while the popup is still
  // growing.
  for (const char* name : {"btnClose", "btnOK", "btnCollect"}) {
    EXPECT_EQ(TapTarget(RectOf(name).Center()), &Named(name));
  }
  // The corner of the screen belongs to the popup's mask, which keeps taps from what lies behind.
  EXPECT_EQ(HitTest({5, 5}), &Named("mask"));
  RunSeconds(0.5);
  Draw();

  const Rect before = RectOf("card");
  Get<Text>("note").SetText(
      "A much longer note, which takes several lines of the card and makes it grow by as many.");
  RunFrames();
  EXPECT_GT(RectOf("card").size.y, before.size.y + 30);
  // The card grows around its content: the last button keeps its distance of 72 from the lower
  // edge.
  EXPECT_NEAR(RectOf("btnCollect").min.y - RectOf("card").min.y, 72, 0.01);
  ExpectTextsFit(*view);
}

TEST_F(GalleryTest, AButtonIsDrawnDippedUnderTheFingerAndGreyWhenOff) {
  Show(R"(<Image color="#000000"/><include src="Shared/Button" name="button"/>)");
  // A point just inside the button's right edge, which the button uncovers when it shrinks.
  const Vec2 rim = kCenter + Vec2{286, 0};
  Draw();
  EXPECT_GT(GreenCastAt(rim), 50);

  Press(rim);
  RunSeconds(0.2);
  Draw();
  // The black background shows here now, but the next check finds that the area to hit has not
  // shrunk with the drawing.
  EXPECT_EQ(GreenCastAt(rim), 0);
  EXPECT_EQ(HitTest(rim), &Named("button"));
  Release();

  Get<Button>("button").interactable = false;
  RunSeconds(0.2);
  Draw();
  EXPECT_EQ(GreenCastAt(rim), 0);
  // Grey rather than black: no green cast, yet still bright.
  EXPECT_GT(ColorAt(rim)[1], 100);
}

TEST_F(GalleryTest, DrawingObeysMasksOpacityAndTheOrderOfCanvases) {
  Show(R"(<Image color="#000000"/>
    <node size="200"><Mask/>
      <node size="20 600"><Canvas order="1"/><Image color="#0000ff"/></node>
      <node size="600"><CanvasGroup alpha="0.5"/><Image color="#ff0000"/></node>
    </node>)");
  Draw();
  // The mask reaches 100 from the centre, so 90 is inside: red at half opacity over black gives
  // about 128. At 110 the red is cut off.
  EXPECT_NEAR(ColorAt(kCenter + Vec2{90, 0})[0], 128, 2);
  EXPECT_EQ(ColorAt(kCenter + Vec2{110, 0})[0], 0);
  // The blue strip comes earlier in the tree, but its canvas has the higher order and is drawn on
  // top.
  EXPECT_THAT(ColorAt(kCenter), testing::ElementsAre(0, 0, 255));
  // At 250 the strip is far outside the mask and still drawn, so a canvas of its own escapes the
  // mask around it.
  EXPECT_THAT(ColorAt(kCenter + Vec2{0, 250}), testing::ElementsAre(0, 0, 255));
}

}  // namespace
}  // namespace kalvora
