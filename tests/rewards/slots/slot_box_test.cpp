/*
 * Drives the slot chest and its ad button through a running game. The tests start a session, set
 * the progress counter in Hub(), and then look at the bar, the popups, the events and the calls
 * sent out. Replies to the game are played by the fixture: RaiseThreshold delivers the next goal
 * and EndSpin the answer to a spin. Scene loads and restarts show which state outlives the objects
 * on screen.
 */
#include "engine/storage/prefs.hpp"
#include "engine/ui/button.hpp"
#include "rewards/slots/slot_ad_button_contrl.hpp"
#include "rewards/slots/slots_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SlotBoxTest : public SlotsTest {
 protected:
  static float Fill() { return ImageAt("SlotBox/slider").fillAmount(); }
  void RaiseThreshold(int to) {
    // The doubled braces are fmt's escape for single ones: 1200 becomes {"next_slots_score":1200}.
    game().Send("queryUserInfo_Finish", UserInfo(fmt::format(R"({{"next_slots_score":{}}})", to)));
  }
  void EndSpin() { game().Send("querySlots_Finish", ""); }
};

TEST_F(SlotBoxTest, FillsFromOneThresholdToTheNextAndSpinsOnceForEach) {
  Start();
  Hub().slotProgressCumulative.SetValue(999);
  EXPECT_FLOAT_EQ(Fill(), 0.999f);
  EXPECT_THAT(Popups(), IsEmpty());

  Hub().slotProgressCumulative.SetValue(1000);
  EXPECT_THAT(Popups(), ElementsAre("SlotRewardPopUP"));
  EXPECT_EQ(Fill(), 0);
  EndSpin();
  Hub().slotProgressCumulative.SetValue(1050);
  // The goal of 1000 is used up and the next is not known yet, so the bar stays empty.
  EXPECT_EQ(Fill(), 0);
  RaiseThreshold(1200);
  // The bar spans only the stretch between two goals: (1050 - 1000) / (1200 - 1000) = 0.25.
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  EXPECT_THAT(Popups(), IsEmpty());

  // A threshold that has been passed already spins at once.
  Hub().slotProgressCumulative.SetValue(1500);
  EndSpin();
  RaiseThreshold(1400);
  EXPECT_THAT(Popups(), ElementsAre("SlotRewardPopUP"));
  EXPECT_EQ(Hub().slotProgressLastMax.value(), 1400);
  // One call each for the goals 1000, 1200 and 1400.
  EXPECT_EQ(CallsTo("querySlots").size(), 3u);
}

// The chest belongs to the counter and stays there, its bar still.
TEST_F(SlotBoxTest, RestsWithTheCashEconomyWhileItsManagerHides) {
  Start();
  Hub().slotProgressCumulative.SetValue(500);
  SetEarning(false);
  EXPECT_FALSE(IsShown("SlotBoxMgr"));
  EXPECT_TRUE(IsShown("SlotBox"));
  // Reaching the goal without the cash economy neither moves the bar from 500 / 1000 nor spins.
  // The counter itself goes on, and its next change once the economy is back brings the spin.
  Hub().slotProgressCumulative.SetValue(1000);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_THAT(Popups(), IsEmpty());

  SetEarning(true);
  EXPECT_TRUE(IsShown("SlotBox"));
  Hub().slotProgressCumulative.SetValue(1001);
  EXPECT_THAT(Popups(), ElementsAre("SlotRewardPopUP"));
}

// The counter outlives the scene, and the new bar takes its fill from it: 200 / 1000.
TEST_F(SlotBoxTest, ComesBackAsItWasAfterASceneLoad) {
  Start();
  Hub().slotProgressCumulative.SetValue(200);
  Scene::Load(Scene::ActiveName());
  game().Step(1);
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(SlotBoxTest, TheAdButtonAppearsPastItsThresholdAndHintsUntilPressed) {
  Start();
  // The button needs more than 260, so the exact value still hides it.
  Hub().slotProgressCumulative.SetValue(260);
  EXPECT_FALSE(IsShown("SlotAdButton/button"));
  Hub().slotProgressCumulative.SetValue(261);
  EXPECT_EQ(TextOf("SlotAdButton/button"), "Slots");
  EXPECT_TRUE(IsShown("qipaoTishi") && IsShown("SlotAdButton/tutorial"));
  EXPECT_THAT(Events(), HasSubstr("APP_SlotsOpenButton"));

  game().Tap("SlotAdButton/button");
  EXPECT_THAT(Popups(), ElementsAre("ExChangeRule"));
  // The hints are checked after a further change of progress, which must not bring them back once
  // the button was pressed.
  Hub().slotProgressCumulative.SetValue(262);
  EXPECT_FALSE(IsShown("qipaoTishi") || IsShown("SlotAdButton/tutorial"));
  Scene::FindFirst<SlotAdButtonContrl>()->ShowTipsLater();
  game().Step(60.1);
  EXPECT_TRUE(IsShown("qipaoTishi"));

  Quit();
  StartAsNewPlayer();
  EXPECT_TRUE(IsShown("qipaoTishi"));
  // The button is there again after the restart, but its event belongs to the first appearance
  // only.
  EXPECT_THAT(Events(), Not(HasSubstr("APP_SlotsOpenButton")));
}

TEST_F(SlotBoxTest, TheAdButtonCountsDownAfterAnAdAlsoAcrossRestarts) {
  const auto isReady = [] {
    return RequireVisible("SlotAdButton/button").Get<Button>()->interactable;
  };
  Start();
  Hub().slotProgressCumulative.SetValue(300);
  Scene::FindFirst<SlotAdButtonContrl>()->OnSlotAdWatched();
  EXPECT_EQ(TextOf("countDownTime"), "03:00");
  EXPECT_FALSE(isReady() || IsShown("videoImage") || IsShown("qipaoTishi"));

  Quit();
  options.now += 160;
  StartAsNewPlayer();
  // Of 180 seconds 160 have passed, which leaves 20. Starting takes some time too, so any value
  // from 10 to 19 seconds is accepted.
  EXPECT_THAT(TextOf("countDownTime"), testing::StartsWith("00:1"));
  // The countdown outlives the button that started it.
  Scene::Load(Scene::ActiveName());
  // Ten more seconds leave the countdown running; the next ten take it past its end.
  game().Step(10);
  EXPECT_FALSE(isReady());
  game().Step(10);
  EXPECT_TRUE(isReady() && IsShown("videoImage"));
  EXPECT_EQ(TextOf("countDownTime"), "Slots");
}

}  // namespace
}  // namespace kalvora
