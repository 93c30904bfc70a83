/*
 * Checks the box that fills with time and then makes an offer. Its fill runs from the last video
 * popup and takes the interval from a cloud parameter; once full, a press or a merge opens the
 * offer, which starts it anew. Two clocks take part: one shared through the hub, which video
 * popups move even with the box off, and the box's own. StartWithBox sets the interval and
 * switches before play begins, because the box is set up with them.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "rewards/combo_gifts/supplement_combo_mgr.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/timed_box/box_rock_animation.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "support/merge_rewards_test.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimedBox : public MergeRewardsTest {
 protected:
  void StartWithBox(int interval) {
    game().Answer("getCloudParam:ab_Compound_Reward_TimeInter", std::to_string(interval));
    CompoundTimerBoxMgr::isUse() = true;
    SupplementComboMgr::isUse() = false;
    StartPlaying();
  }

  static bool IsReady() { return RequireVisible("TimedBox").Get<Button>()->interactable; }
  static float Fill() {
    return RequireVisible("TimedBox").FindBelow("slider")->Get<Image>()->fillAmount();
  }
  static Transform& Picture() { return RequireVisible("TimedBox/closeBox").transform(); }
};

TEST_F(TimedBox, SwitchedOffItOnlyMovesTheSharedClock) {
  StartPlaying();
  EXPECT_FALSE(IsShown("TimedBox"));
  const std::string started = Hub().mainUIChestLastTriggerTime.value();
  const double firstUse = CompoundTimerBoxMgr::lastVideoPop();
  // The limit panel is not a video popup, so opening and dismissing it must leave the shared clock
  // alone.
  ErrorMgr::OpenPanel_Limit_1030();
  DismissPopups();
  EXPECT_EQ(Hub().mainUIChestLastTriggerTime.value(), started);
  EXPECT_EQ(Hub().Compound_Reward_TimeInter.value(), 19);

  RewardItem_Compound().ShowVideoPop();
  PopUpUI::VideoPopUP::SetClose();
  EXPECT_EQ(Hub().mainUIChestLastTriggerTime.value(), std::to_string(Time::UnixSeconds()));
  // With the box off, its own clock stays at its first value while the shared one moves to the
  // present.
  EXPECT_EQ(CompoundTimerBoxMgr::lastVideoPop(), firstUse);
}

TEST_F(TimedBox, ItFillsAndThenAPressOrAMergeMakesItsOffer) {
  StartWithBox(10);
  Board().EventOnCompounded();
  EXPECT_THAT(Popups(), IsEmpty());
  // Starting the game takes up about 3 of the 10 s, which leaves the 7 expected below; the
  // tolerances allow for a second either way.
  EXPECT_NEAR(Fill(), 0.3, 0.11);
  EXPECT_NEAR(SecondsUntil(IsReady), 7, 1);

  game().Tap("TimedBox");
  EXPECT_THAT(Popups(), ElementsAre("VideoPopUP"));
  PopUpUI::VideoPopUP::SetClose();
  EXPECT_EQ(Fill(), 0);
  // Exact equality holds because the game's time moves with the steps, and none was made since the
  // popup.
  EXPECT_EQ(CompoundTimerBoxMgr::lastVideoPop(), Time::UnixNow());

  EXPECT_NEAR(SecondsUntil(IsReady, 11), 10, 0.1);
  Merge(0);
  SecondsUntil([] { return IsShown("VideoPopUP"); }, 2);
  EXPECT_FALSE(IsReady());
}

TEST_F(TimedBox, BlockedAdsTheLimitAndTheEarningSwitchEachStopIt) {
  StartWithBox(0);
  // With an interval of 0 the box is full almost at once, so what stops it below is not the wait.
  SecondsUntil(IsReady, 1.1);
  game().Send("AdSwitchChanged", "0");
  Board().EventOnCompounded();
  game().Tap("TimedBox");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(TextOf("CptToast"), LocaleMgr::cantClickCompoundBox());

  ErrorMgr::OpenPanel_Limit_1030();
  game().Step(2);
  EXPECT_FALSE(IsReady());
  game().Tap("m_CloseButton");
  game().Step(36.5);
  // The limit stretches the wait to an hour: 2 + 36.5 s of 3,600 is about 0.0107.
  EXPECT_NEAR(Fill(), 0.01, 0.001);  // Of an hour.

  game().Send("OnlineEarningSwitchChanged", "0");
  EXPECT_FALSE(IsShown("TimedBox"));
}

TEST_F(TimedBox, ThePictureHopsTwiceRestsAndStopsWhereItBegan) {
  StartWithBox(1000);
  auto& rock = *RequireVisible("TimedBox").GetInChildren<BoxRockAnimation>();
  rock.StartAnimation();
  // The waits add up to 0.45, 1.35, 2.35, 4.35 and 5.25 s. The first two are the tops of hops 0.9
  // s long, the next two fall in the rest, and the last is the first top of the next loop, 4.8 s
  // after the one before.
  const std::pair<double, float> heights[] = {{0.45, 20}, {0.9, 20}, {1, 0}, {2, 0}, {0.9, 20}};
  for (const auto& [wait, height] : heights) {
    game().Step(wait);
    EXPECT_NEAR(Picture().anchoredPosition.y, height, 1e-3);
    // The picture grows with its height: at 20 the scale is 1 + 20 / 100 = 1.2.
    EXPECT_NEAR(Picture().localScale.x, 1 + height / 100, 1e-3);
    rock.StartAnimation();  // A second loop would show in the rest.
  }

  rock.Play();
  rock.StopAnimation();
  // Time goes on after the stop, so a hop still running would have moved the picture off its place
  // again.
  game().Step(0.4);
  EXPECT_EQ(Picture().anchoredPosition, Vec2{});
  EXPECT_EQ(Picture().localScale, (Vec2{1, 1}));
  EXPECT_EQ(Picture().localRotation, 0);
}

}  // namespace
}  // namespace kalvora
