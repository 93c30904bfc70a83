// Canvases, the hit test and what counts as visible.
#include "engine/ui/canvas.hpp"

#include "engine/ui/interface_test.hpp"

namespace kalvora {
namespace {

using CanvasTest = InterfaceTest;

TEST_F(CanvasTest, ARootCoversTheScreenFromItsCreationAndANestedOneItsParent) {
  Node& popup = Build("<node><Canvas/></node>");
  // No frame has run yet, so the size must be set at creation.
  EXPECT_EQ(popup.transform().WorldRect(), (Rect{{}, {1080, 1920}}));

  Show(R"(<node name="nested" size="100"><Canvas/></node>)");
  popup.SetParent(view);
  // The width always spans 1080 units here, so 540 pixels give 2 units to the pixel and the height
  // becomes 2200.
  Screen::SetPixelSize({540, 1100});
  RunFrames();
  EXPECT_EQ(view->transform().WorldRect(), (Rect{{}, {1080, 2200}}));
  EXPECT_EQ(popup.transform().WorldRect(), (Rect{{}, {1080, 2200}}));
  // A nested canvas with a size of its own keeps it, centred at (1080 - 100) / 2 = 490 and (2200 -
  // 100) / 2 = 1050.
  EXPECT_EQ(RectOf("nested"), (Rect{{490, 1050}, {100, 100}}));
}

TEST_F(CanvasTest, TheHighestOrderIsHitAndOfEqualsTheOneEnabledLast) {
  Node& first = Show("<Image/>");
  Node& second = Show("<Image/>");
  EXPECT_EQ(HitTest(kCenter), &second);
  // Switching it off and on makes its canvas the one enabled last, which decides between equal
  // orders.
  first.SetActive(false);
  first.SetActive(true);
  EXPECT_EQ(HitTest(kCenter), &first);
  first.Get<Canvas>()->SetOrder(-1);
  EXPECT_EQ(HitTest(kCenter), &second);
}

TEST_F(CanvasTest, WhatIsHitAndWhatIsVisible) {
  // Being hit and being visible are independent: a transparent image still takes the pointer.
  // Turning the parent by 90 degrees carries the image from the right of the centre to above or
  // below it, away from the pointer. The image covers 150 to 250 from the centre, so a mask of
  // 100, reaching 50, hides it, and one of 500, reaching 250, just holds it.
  const struct {
    const char* parent;
    const char* image;
    bool hit;
    bool visible;
  } cases[] = {
      {R"(<node>)", "", true, true},
      {R"(<node>)", R"(raycastTarget="false")", false, true},
      {R"(<node>)", R"(color="#00000000")", true, false},
      {R"(<node active="false">)", "", false, false},
      {R"(<node scale="0">)", "", false, false},
      {R"(<node rotation="90">)", "", false, true},
      {R"(<node pos="2000 0">)", "", false, false},
      {R"(<node size="100"><Mask/>)", "", false, false},
      {R"(<node size="500"><Mask/>)", "", true, true},
      {R"(<node><CanvasGroup alpha="0"/>)", "", true, false},
      {R"(<node><CanvasGroup blocksPointer="false"/>)", "", false, true},
  };
  for (const auto& [parent, image, hit, visible] : cases) {
    const std::string nodes = fmt::format(
        R"({}<node name="it" pos="200 0" size="100"><Image {}/></node></node>)", parent, image);
    Show(nodes);
    MoveTo(kCenter + Vec2{200, 0});
    EXPECT_EQ(IsPointerOverInterface(), hit) << nodes;
    EXPECT_EQ(IsVisible(Named("it")), visible) << nodes;
    // The old view must go, or its image would be hit in the next case.
    view->Destroy();
  }
}

TEST_F(CanvasTest, AMaskOverTheScreenAlsoCoversTheBarsBesideIt) {
  Screen::SetPixelSize({1600, 900});
  // Report takes window pixels, and in so wide a window x = 10 lies in the bar to the left of the
  // interface.
  Report(Input::PointerMoved{{10, 450}});
  EXPECT_FALSE(IsPointerOverInterface());
  Show(R"(<include src="Shared/Dim"/>)");
  EXPECT_TRUE(IsPointerOverInterface());
}

}  // namespace
}  // namespace kalvora
