/*
 * Checks how a UI rectangle is placed in its parent, measured in world space, tested for overlap
 * and matched to a canvas. The tests alter the transform of a small child inside a larger parent,
 * then compare the result with coordinates worked out by hand, where the parent's centre is the
 * origin. Missing nodes or parents are reported as errors.
 */
#include "core/util/u_ui_rect.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_test.hpp"

namespace kalvora::W::U_UiRect {
namespace {

class UiRectTest : public EngineTest {
 protected:
  UiRectTest() {
    parent.transform().sizeDelta = {200, 100};
    place.sizeDelta = {20, 10};
  }

  // The order of these members matters: `rect` is created below `parent`, `place` refers to the
  // transform of `rect`, and the constructor body needs them ready.
  Node& parent = Node::Create("Parent");
  Node& rect = Node::Create("Rect", &parent);
  Transform& place = rect.transform();
};

TEST_F(UiRectTest, MovesToACornerOrCoversTheParent) {
  // Corners lie half the parent's size of 200 by 100 away from its centre.
  const std::pair<Corner, Vec2> cases[] = {{Corner::leftUp, {-100, 50}},
                                           {Corner::middleDown, {0, -50}},
                                           {Corner::rightMiddle, {100, 0}},
                                           {Corner::rightDown, {100, -50}}};
  for (const auto& [corner, position] : cases) {
    SetPos(&rect, corner);
    EXPECT_EQ(place.anchoredPosition, position);
  }
  // A pivot off the centre shows that covering the parent makes up for the pivot.
  place.pivot = {0, 1};
  SetLeftBottom(&rect);
  EXPECT_EQ(WorldRect(&rect), WorldRect(&parent));
  SetMiddleMiddle(&rect);
  EXPECT_EQ(place.LocalRect(), parent.transform().LocalRect());

  // `parent` has no parent to be placed in, which is the first error; the null node below is the
  // second.
  SetPos(&parent, Corner::leftUp);
  EXPECT_EQ(WorldRect(nullptr), Rect{});
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(UiRectTest, AFadeKeepsTheHue) {
  auto& image = rect.Add<Image>();
  image.SetColor({1, 0.5f, 0, 1});
  SetFade(image, 0.3f);
  EXPECT_EQ(image.color(), (Color{1, 0.5f, 0, 0.3f}));
}

TEST_F(UiRectTest, OnlyTheRealRectangleFollowsARotation) {
  // The pivot is the lower right corner and lands at (10, 10) in the doubled parent, where the
  // size is 40 by 20. WorldRect ignores the rotation and spans x from -30 to 10. In truth the
  // lower left corner, 40 to the left, turns by 90 degrees to 40 below, (10, -30), and the
  // diagonal (40, 20) turns into (-20, 40).
  parent.transform().localScale = {2, 2};
  place.pivot = {1, 0};
  place.anchoredPosition = {5, 5};
  place.localRotation = 90;
  EXPECT_EQ(WorldRect(&rect), (Rect{{-30, 10}, {40, 20}}));
  EXPECT_LT(Distance(GetReal_LeftDown(&rect), {10, -30}), 1e-3);
  EXPECT_LT(Distance(GetReal_Size(&rect), {-20, 40}), 1e-3);
}

TEST_F(UiRectTest, TouchingIsNotOverlappingAndMirroringMustBeAllowed) {
  // The parent ends at x = 100 and the child, 20 wide, begins there. At 109 it begins at 99 and
  // overlaps.
  place.anchoredPosition = {110, 0};
  EXPECT_FALSE(Overlaps(&parent, &rect));
  place.anchoredPosition = {109, 0};
  EXPECT_TRUE(Overlaps(&parent, &rect));
  // A negative scale mirrors the child, which then overlaps only if the third argument permits it.
  place.localScale = {-1, 1};
  EXPECT_FALSE(Overlaps(&parent, &rect));
  EXPECT_TRUE(Overlaps(&parent, &rect, true));
}

TEST_F(UiRectTest, FindsTheOnlyCanvasOrTheOutermostAroundTheNode) {
  Node& inner = Node::Create("Inner", &rect);
  Node& aside = Node::Create("Aside", &parent);
  // `aside` has no canvas above it, so it gets one only while exactly one exists. `inner` does
  // have canvases around it and takes the outermost, even over its own.
  EXPECT_EQ(GetCanvas(&aside), nullptr);
  const Canvas& outer = rect.Add<Canvas>();
  EXPECT_EQ(GetCanvas(&aside), &outer);
  inner.Add<Canvas>();
  EXPECT_EQ(GetCanvas(&aside), nullptr);
  EXPECT_EQ(GetCanvas(&inner), &outer);
}

}  // namespace
}  // namespace kalvora::W::U_UiRect
