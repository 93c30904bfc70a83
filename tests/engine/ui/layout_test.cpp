/*
 * Checks sizes and places that rows, columns, grids and fitters give their members. Paragraph
 * stands in for wrapped text, whose height depends on the width it is given, so widths must be
 * settled before heights are measured. The tests show a node named "box", run frames and compare
 * world rects, mostly through InBox. Changes made afterwards must show up after the next frames,
 * without a second round.
 */
#include "engine/templates/template.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/interface_test.hpp"

namespace kalvora {
namespace {

// Wraps like a text: it covers the same area at any width.
class Paragraph : public Component, public LayoutSource {
 public:
  float PreferredWidth() override { return length; }
  float PreferredHeight() override {
    // Counted so that a test can show that an idle layout measures nothing.
    ++measurements;
    // Whole lines of 50: a length of 1000 in a width of 400 is 2.5 lines, rounded up to 3, so 150.
    return 50 * std::ceil(length / transform().Size().x);
  }

  float length = 1000;
  int measurements = 0;
};

// Stops fitting once it is too wide.
class CappedFitter : public ContentSizeFitter {
  void OnDimensionsChanged() override {
    // Ends the chain, as SetLength below changes the dimensions again.
    if (transform().Size().x <= 300) return;
    // The fit goes off first, or it would set the width back to the preferred 1000.
    SetFits(Axis::x, false);
    SetLength(node(), Axis::x, 300);
  }
};

class LayoutTest : public InterfaceTest {
 protected:
  // The markup names these components, so they must be registered before a test shows it.
  LayoutTest() { RegisterComponents<Paragraph, CappedFitter>(); }

  // From the top left of the node "box", with y down.
  Rect InBox(std::string_view name) const {
    const Rect box = RectOf("box");
    const Rect rect = RectOf(name);
    // World y grows upward, so the distance from the top is the box's upper edge minus the
    // member's.
    return {{rect.min.x - box.min.x, box.Max().y - rect.Max().y}, rect.size};
  }

  void ShowCard() {
    Show(R"(<node name="box" size="540 0">
      <ColumnLayout padding="20" spacing="10"/><ContentSizeFitter height="true"/>
      <node name="row"><RowLayout/>
        <node name="icon" size="100"/>
        <node><ColumnLayout/><node name="words"><Paragraph/></node></node>
      </node>
      <node name="badge" pos="7 7" size="30"><LayoutElement ignore="true"/></node>
      <node name="button" size="200 80" pivot="0 0"/>
    </node>)");
  }
};

TEST_F(LayoutTest, ACardFitsNestedWrappedContentInOnePass) {
  ShowCard();
  // Padding 20, row 150, spacing 10, button 80 and padding 20 make 280. The words get 540 - 40 -
  // 100 = 400, hence three lines.
  EXPECT_EQ(RectOf("box").size, (Vec2{540, 280}));
  // Centred in the row of 150: 20 + (150 - 100) / 2 = 45.
  EXPECT_EQ(InBox("icon"), (Rect{{20, 45}, {100, 100}}));
  EXPECT_EQ(InBox("words"), (Rect{{120, 20}, {400, 150}}));
  // The corner pivot must not shift the button: (540 - 200) / 2 = 170.
  EXPECT_EQ(InBox("button"), (Rect{{170, 180}, {200, 80}}));
  // The ignored badge takes no room and keeps its own offset from the middle.
  EXPECT_EQ(RectOf("badge").Center(), (kCenter + Vec2{7, 7}));
}

TEST_F(LayoutTest, EveryChangeShowsInItsFrameAndNothingIsMeasuredWithoutOne) {
  ShowCard();
  Paragraph& words = Get<Paragraph>("words");
  // The changes add up, so their order matters. Without the icon the words are 500 wide and take
  // two lines: 20 + 100 + 10 + 80 + 20 = 230. At a box width of 290 they have 250 and take four:
  // 330. An empty new node still costs one spacing, from 240 to 250. The length is a plain field,
  // so its change has to be marked by hand.
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { Named("icon").SetActive(false); }, 230},
      {[&] { Named("box").transform().sizeDelta.x = 290; }, 330},
      {[&] { Named("button").transform().sizeDelta.y = 100; }, 350},
      {[&] { Named("button").Destroy(); }, 240},
      {[&] { Node::Create("", &Named("box")); }, 250},
      {[&] {
         words.length = 200;
         MarkLayoutDirty(words.node());
       },
       100},
  };
  for (const auto& [change, height] : changes) {
    change();
    RunFrames();
    EXPECT_EQ(RectOf("box").size.y, height);
  }

  words.measurements = 0;
  // Moving the box changes no size, so it must not cause a measurement.
  Named("box").transform().anchoredPosition.x = 50;
  RunFrames(5);
  EXPECT_EQ(words.measurements, 0);
}

TEST_F(LayoutTest, AFittedListFollowsItsContentUpToItsLimit) {
  Show(R"(<node name="box" size="500 0"><ColumnLayout/><ContentSizeFitter height="true"/>
    <include src="Shared/ScrollList" maxHeight="300" padding="0">
      <node name="words"><Paragraph/></node>
    </include></node>)");
  Paragraph& words = Get<Paragraph>("words");
  // At a width of 500 these are 4, 18 and 1 lines: 200, then 900 cut to 300, then back down to 50.
  const std::pair<float, float> lengthsAndHeights[] = {{2000, 200}, {9000, 300}, {500, 50}};
  for (const auto& [length, height] : lengthsAndHeights) {
    words.length = length;
    MarkLayoutDirty(words.node());
    RunFrames();
    EXPECT_EQ(RectOf("box").size.y, height);
  }
}

TEST_F(LayoutTest, FlexibleMembersShareWhatIsLeft) {
  Show(R"(<node name="box" size="600 100"><RowLayout spacing="50" align="top"/>
    <node name="a" size="10 40"><LayoutElement flexible="1"/></node>
    <node name="b"><Paragraph/><LayoutElement width="100" height="60"/></node>
    <node name="c"><Paragraph/><LayoutElement flexible="3"/></node></node>)");
  // Two spacings and b's 100 leave 400, shared 1 to 3 as 100 and 300. The width of 10 that a asks
  // for does not count.
  EXPECT_EQ(InBox("a"), (Rect{{0, 0}, {100, 40}}));
  // The LayoutElement overrides what the paragraph would ask for.
  EXPECT_EQ(InBox("b"), (Rect{{150, 0}, {100, 60}}));
  // Four lines would need 200, but the row's height of 100 is the limit.
  EXPECT_EQ(InBox("c"), (Rect{{300, 0}, {300, 100}}));
}

TEST_F(LayoutTest, AGridFillsRowByRow) {
  // The settings close the GridLayout tag themselves, so they can add a fitter after it. Three
  // cells and two gaps fill 320 exactly, which puts the fifth in the second row. Two columns take
  // 210 and are centred, starting at (320 - 210) / 2 = 55. One row of five is 5 * 100 + 4 * 10 =
  // 540 wide.
  const struct {
    const char* settings;
    Vec2 size;
    Vec2 lastCell;
  } cases[] = {
      {R"(/><ContentSizeFitter height="true"/>)", {320, 110}, {110, 60}},
      {R"(columns="2"/><ContentSizeFitter height="true"/>)", {320, 170}, {55, 120}},
      {R"(rows="1"/><ContentSizeFitter width="true"/>)", {540, 50}, {440, 0}},
  };
  for (const auto& [settings, size, lastCell] : cases) {
    Show(fmt::format(R"(<node name="box" size="320 50"><GridLayout cellSize="100 50" spacing="10" {}
      <node/><node/><node/><node/><node name="last"/></node>)",
                     settings));
    EXPECT_EQ(RectOf("box").size, size) << settings;
    EXPECT_EQ(InBox("last"), (Rect{lastCell, {100, 50}})) << settings;
  }
}

TEST_F(LayoutTest, WhatAFitterChangesInItsDimensionsStepSettlesInTheSameFrame) {
  Show(R"(<node name="box"><Paragraph/><CappedFitter width="true" height="true"/></node>)");
  // Capped at 300, the length of 1000 takes four lines, so the height must follow the new width.
  EXPECT_EQ(RectOf("box").size, (Vec2{300, 200}));
}

// Swaps its node's last child for a twin, which is made just after the old one's memory is freed.
class Swapper : public Component {
  class Maker : public Component {
    // Runs later than the Destroy in Update, so the twin can get the freed address.
    void Start() override { Node::Create("twin", &node()).transform().sizeDelta = {100, 100}; }
  };

  void Update() override {
    node().Children().back()->Destroy();
    node().Add<Maker>();
    // One swap is enough; left enabled, it would replace a child on each update.
    SetEnabled(false);
  }
};

TEST_F(LayoutTest, AChildAtTheAddressOfTheOneItReplacesIsPlacedToo) {
  Show(
      R"(<node name="row" size="600 100"><RowLayout/><node size="100"/><node size="100"/></node>)");
  RunFrames();
  Named("row").Add<Swapper>();
  RunFrames();
  // Two members of 100 are centred, so the second one's middle is 50 right of the row's. A layout
  // that told children apart by address alone would see no change and leave the twin unplaced.
  EXPECT_EQ(Named("twin").transform().anchoredPosition.x, 50);
}

}  // namespace
}  // namespace kalvora
