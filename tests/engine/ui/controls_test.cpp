// The controls, worked through the real input.
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/interface_test.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

// Works the controls by reporting pointer and wheel input, as a player would. The counter clicks
// is shared by the buttons passed to CountClicks, so its expected values add up over a test.
class ControlsTest : public InterfaceTest {
 protected:
  void CountClicks(std::string_view name) {
    Get<Button>(name).onClick.Subscribe(AppOwner(), [this] { ++clicks; });
  }

  // Ten buttons, 200 high, of which the list shows three.
  ScrollView& ShowList() {
    std::string rows;
    for (int i = 0; i < 10; ++i) {
      rows += fmt::format(R"(<node name="row{}" size="0 200"><Button/></node>)", i);
    }
    // Without padding and spacing the content is 10 * 200 = 2000 high and the list 600, so the
    // furthest scroll is 1400.
    Show(R"(<include src="Shared/ScrollList" padding="0" spacing="0">)" + rows + "</include>");
    return Get<ScrollView>("list");
  }
  // The y axis points up, so scrolling lifts the content's top above that of the list: 0 is the
  // start, and negative values mean it was pulled beyond it.
  float Scrolled() const { return RectOf("content").Max().y - RectOf("list").Max().y; }

  // Leaves the finger down, so the caller decides when to release, or what happens before that.
  void Drag(Vec2 from, Vec2 step, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(from + step * static_cast<float>(i));
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAButtonThatIsOn) {
  Show(R"(<node name="group">
    <node name="button" size="200"><Button/><node size="50"><Image/></node></node></node>)");
  CountClicks("button");

  Tap(kCenter);
  EXPECT_EQ(clicks, 1) << "a click on a child is the button's";
  // The button reaches 100 from its centre, and 3 * 30 = 90 stays within it.
  Drag(kCenter, {30, 0}, 3);
  Release();
  EXPECT_EQ(clicks, 2) << "a finger may slip within the button";

  // This drag ends 150 from the centre, outside the button, and the next one starts outside and
  // ends on it. Neither is a click.
  Drag(kCenter, {30, 0}, 5);
  Release();
  Drag(kCenter + Vec2{150, 0}, {-30, 0}, 5);
  Release();
  Press(kCenter);
  // Switched off between press and release, the button must drop the press as well as refuse the
  // tap that follows.
  Get<Button>("button").interactable = false;
  Release();
  Tap(kCenter);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(Get<Button>("button").IsPressed());
}

TEST_F(ControlsTest, AViewMayBeDestroyedByItsClickOrUnderTheFinger) {
  ShowList();
  // The handler destroys the button that is calling it.
  Get<Button>("row1").onClick.Subscribe(AppOwner(), [this] { view->Destroy(); });
  Tap("row1");
  EXPECT_FALSE(view);

  ShowList();
  Drag(kCenter, {0, 30}, 3);
  // The finger is still down when its view goes, and a new list appears beneath it. The later move
  // and release must neither scroll nor click there.
  view->Destroy();
  ShowList();
  CountClicks("row1");
  MoveTo(kCenter);
  Release();
  EXPECT_EQ(clicks, 0) << "the press belonged to the old view";
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"(<node name="group"><ToggleGroup/>
    <include src="Shared/Checkbox" name="a" isOn="true"/>
    <include src="Shared/Checkbox" name="b" isOn="true" pos="0 200"/></node>)");
  std::vector<std::string> heard;
  // The name is captured by copy because the handler outlives this pass of the loop.
  for (const std::string name : {"a", "b"}) {
    Get<Toggle>(name).onValueChanged.Subscribe(
        AppOwner(), [&heard, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
  }
  // Both ask to be on in the XML, and the group keeps the first.
  EXPECT_FALSE(Get<Toggle>("b").IsOn());

  Tap("b");
  // Tapping the toggle that is on changes nothing, so the group is never left without one. The
  // toggle going off is heard before the one going on.
  Tap("b");
  EXPECT_THAT(heard, ElementsAre("a-", "b+"));
  EXPECT_FALSE(IsVisible(*Named("a").FindBelow("whenOn")));
  EXPECT_TRUE(IsVisible(*Named("b").FindBelow("whenOn")));

  // The group still switches b off, but neither change is announced.
  Get<Toggle>("a").SetOnWithoutNotify(true);
  EXPECT_FALSE(Get<Toggle>("b").IsOn());
  EXPECT_THAT(heard, ElementsAre("a-", "b+"));
}

TEST_F(ControlsTest, ASwitchSlidesItsKnobAlsoWhileTheGameIsPaused) {
  Show(R"(<include src="Shared/Toggle"/>)");
  // A reference to the live position, so each check below reads where the knob is now.
  const float& x = Named("knob").transform().anchoredPosition.x;
  Time::SetScale(0);
  EXPECT_EQ(x, -36);
  Tap("toggle");
  // The tap has already let some time pass, so the knob is caught on its way from -36 to 36,
  // although game time stands still.
  EXPECT_THAT(x, testing::AllOf(testing::Gt(-36), testing::Lt(36)));
  RunSeconds(0.2);
  EXPECT_EQ(x, 36);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndABarDoesNot) {
  Show(R"(<include src="Shared/Slider"/>
    <node name="button" pos="0 300" size="700 200"><Button/><include src="Shared/Bar"/></node>)");
  Slider& slider = Get<Slider>("slider");
  slider.SetRange(0, 10);
  Press(kCenter);
  EXPECT_NEAR(slider.value(), 5, 0.01);
  // Far below the slider and beyond its right end: the slider keeps the finger it caught and holds
  // the value at its maximum.
  MoveTo({1070, 100});
  EXPECT_EQ(slider.value(), 10);
  Release();

  Slider& bar = Get<Slider>("bar");
  bar.SetValue(0.25f);
  CountClicks("button");
  // The bar is no control, so the tap goes on to the button around it.
  Tap("bar");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ControlOf(bar.node()), nullptr);
  // The fill is 32 wide when empty and grows by up to 560, so a quarter gives 32 + 140 = 172.
  EXPECT_EQ(bar.node().FindBelow("fill")->transform().Size().x, 32 + 560 / 4);
  bar.SetValue(std::nanf(""));
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ControlsTest, DraggingAListCancelsTheClickAndAFlingCoastsToTheEnd) {
  ScrollView& list = ShowList();
  CountClicks("row1");
  // Moving 3 * 5 = 15 is too little to count as a drag, so the release is still a click.
  Drag(kCenter, {0, 5}, 3);
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  // Moving 100 turns the press into a drag and takes it away from the button.
  Drag(kCenter, {0, 25}, 4);
  EXPECT_FALSE(Get<Button>("row1").IsPressed());
  // Resting for half a second uses up the speed, so the release starts no fling.
  RunSeconds(0.5);
  Release();
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Scrolled(), 100, 0.1) << "a finger that rested leaves the list at rest";

  // The finger brings the list from 100 to about 380, and the fling has to carry it on to the end
  // at 1400.
  Drag(kCenter, {0, 70}, 4);
  Release();
  RunSeconds(3);
  EXPECT_NEAR(Scrolled(), 1400, 0.1);
  EXPECT_NEAR(list.Progress(), 1, 0.001);
  EXPECT_NEAR(RectOf("thumb").min.y, RectOf("thumbTrack").min.y, 0.1);
  EXPECT_FALSE(IsVisible(Named("row0")));
  EXPECT_TRUE(IsVisible(Named("row9")));
}

TEST_F(ControlsTest, AListResistsBeyondItsEndSpringsBackAndTakesTheWheel) {
  ShowList();
  Drag(kCenter, {0, -50}, 6);
  // The finger went 300 beyond the start, but the list follows only part of the way.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  Report(Input::WheelTurned{-1});
  Report(Input::WheelTurned{-1});
  RunSeconds(1);
  // Two notches of the wheel scroll 160 each.
  EXPECT_NEAR(Scrolled(), 320, 0.1);

  for (int i = 4; i < 10; ++i) Named(fmt::format("row{}", i)).Destroy();
  RunSeconds(1);
  // Four rows are left, 800 high, so the furthest scroll is now 800 - 600 = 200.
  EXPECT_NEAR(Scrolled(), 200, 0.1) << "a shorter list comes back into view";
}

TEST_F(ControlsTest, ADropdownOpensAboveEverythingAndClosesOnAChoiceOrAClickBesideIt) {
  // The mask is as high as the closed dropdown and would cut off a list drawn inside it, and the
  // cover's canvas with its high order would hide a list that did not rise above it.
  Show(R"(<node size="800 120"><Mask/><include src="Shared/Dropdown" options="a|b|c"/></node>
    <node name="cover" pos="0 -400" size="1080 600"><Canvas order="500"/><Button/></node>)");
  Dropdown& dropdown = Get<Dropdown>("dropdown");
  std::vector<int> heard;
  dropdown.onValueChanged.Subscribe(AppOwner(), [&](int value) { heard.push_back(value); });
  CountClicks("cover");
  const auto choose = [&](int index) {
    Tap("dropdown");
    Tap(Named("content").Child(index).transform().WorldRect().Center());
  };

  choose(2);
  // Choosing the same entry again closes the list but is not announced, so the 2 is heard once.
  choose(2);
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.caption().text(), "c");

  Tap("dropdown");
  EXPECT_EQ(RectOf("viewport").size.y, 3 * 96);
  // This point lies on the cover button, yet clicks stays 0: the tap that closes the list goes no
  // further.
  Tap(Vec2{20, 400});
  EXPECT_EQ(view->FindBelow("Dropdown List"), nullptr);
  EXPECT_EQ(clicks, 0);

  // An index below the range becomes 0, which is announced as a change from 2.
  dropdown.SetValue(-1);
  EXPECT_THAT(heard, ElementsAre(2, 0));
}

TEST_F(ControlsTest, ALongListAtTheScreensFootOpensUpwardsAndShowsTheChoice) {
  Show(R"(<include src="Shared/Dropdown" pos="0 -800" options="0|1|2|3|4|5|6|7|8|9"/>)");
  Get<Dropdown>("dropdown").SetValue(8);
  Tap("dropdown");
  EXPECT_GE(RectOf("Dropdown List").min.y, RectOf("dropdown").Max().y);
  // Row 8 shows its full height of 96, so the list has scrolled to the current choice as it
  // opened.
  EXPECT_NEAR(VisibleRect(Named("content").Child(8)).size.y, 96, 0.1);
}

}  // namespace
}  // namespace kalvora
