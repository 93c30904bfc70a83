/*
 * Plays the two box animations on a small scene whose clips move the view sideways, so that its
 * position and the events raised tell how far playback has come. Box builds that scene around the
 * component under test; each test then starts the animation and lets time run. The chest is
 * followed through its callbacks, the opening box through the pose it ends in.
 */
#include <gmock/gmock.h>

#include "engine/templates/template.hpp"
#include "rewards/slots/open_box_animation.hpp"
#include "rewards/slots/slot_box_rock_animation.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

class BoxAnimationsTest : public EngineTest {
 protected:
  // Each clip moves the view to the right, by 1 in its one second.
  Node& Box(std::string_view component) {
    RegisterComponents<SlotBoxRockAnimation, OpenBoxAnimation>();
    return Build(fmt::format(R"(
      <node>
        {}
        <node name="animationView" active="false">
          <Animator>
            <clip name="animation"><position keys="0: 0 0, 1: 1 0"/></clip>
            <clip name="loop"><position keys="0: 1 0, 1: 2 0"/></clip>
          </Animator>
        </node>
      </node>)",
                             component));
  }
};

TEST_F(BoxAnimationsTest, TheChestPlaysBothClipsOnceAndHides) {
  Node& box = Box(R"(<SlotBoxRockAnimation playName1="animation" playName2="loop"/>)");
  auto& chest = *box.Get<SlotBoxRockAnimation>();
  std::vector<std::string> heard;
  chest.BoxOpenCallBack.Subscribe(&box, [&] { heard.push_back("open"); });
  chest.BoxEnd.Subscribe(&box, [&] { heard.push_back("end"); });

  chest.StartAnimation();
  RunSeconds(0.6);
  // This second start, at 0.6 seconds, must be ignored. Had it restarted the first clip, "open"
  // would come at 1.6 seconds and not by the 1.2 reached below.
  chest.StartAnimation();
  RunSeconds(0.6);
  EXPECT_THAT(heard, ElementsAre("open"));
  // Now at 2.2 seconds, past the end of both clips of one second each.
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("open", "end"));
  EXPECT_FALSE(box.IsActive());

  // Once hidden, the chest does not play again: three seconds would be enough for both clips.
  chest.StartAnimation();
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("open", "end"));
}

TEST_F(BoxAnimationsTest, ABoxThatOpensStaysInItsLastPose) {
  Node& box = Box("<OpenBoxAnimation/>");
  box.Get<OpenBoxAnimation>()->StartAnimation();
  RunSeconds(1.5);
  EXPECT_TRUE(box.Child(0).IsActive());
  // The first clip ends at x = 1. Had the second one followed, x would be past 1 after 1.5
  // seconds.
  EXPECT_EQ(box.Child(0).transform().anchoredPosition.x, 1);
}

}  // namespace
}  // namespace kalvora
