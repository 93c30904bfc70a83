/*
 * Ends combos and counts merges to see when each brings a gift, and what holds the gifts back.
 * Both rules lead to the same offer but keep their own waiting times. Mostly the board's events
 * are raised directly, which gives exact counts without playing the merges. An older gift, which
 * asks the server first, is tried on its own at the end.
 */
#include "board/combo/combo_manager.hpp"
#include "rewards/combo_gifts/combo_gift_mgr.hpp"
#include "rewards/combo_gifts/supplement_combo_mgr.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "support/merge_rewards_test.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ComboGifts : public MergeRewardsTest {
 protected:
  static void EndCombo() { ComboManager::Ins()->EventOnFlowerHide(); }
  static void CountMerges(int count) {
    for (int i = 0; i < count; ++i) Board().EventOnCompounded();
  }
  static bool IsOffered() { return IsShown("VideoPopUP"); }
};

TEST_F(ComboGifts, AComboBringsAGiftOutsideTheCoolDownWhichOutlastsARestart) {
  StartPlaying();
  PlacePair(0, -1.5f);
  PlacePair(1, 1.5f);
  SecondsUntil(IsOffered);
  EXPECT_EQ(TextOf("VideoPopUP/tipsMax"), LocaleMgr::giftWindowCongratulations_combo());

  Decline();
  // The cool-down is measured from the moment the offer is declined. It goes on through the new
  // round, where a combo that ends too early brings nothing.
  const double closed = Time::Now();
  RestartRound();
  EndCombo();
  EXPECT_FALSE(IsOffered());
  SecondsUntil([] { return !SupplementComboMgr::isInCD(); });
  EXPECT_THAT(Time::Now() - closed, IsAbout(5));
  EndCombo();
  EXPECT_TRUE(IsOffered());
}

TEST_F(ComboGifts, MergesBringAGiftAfterBothTheirNumberAndTheirTime) {
  game().Answer("getCloudParam:ab_Compound_Reward_TimeInter", "4");
  StartPlaying();
  game().Step(5);
  CountMerges(3);
  EXPECT_FALSE(IsOffered());
  // With the setting at 4, three merges are too few and the fourth brings the gift.
  Merge(0);
  EXPECT_THAT(SecondsUntil(IsOffered), IsAbout(1.5));
  EXPECT_EQ(TextOf("VideoPopUP/tipsMax"), LocaleMgr::giftWindowMaxCoins());

  Decline();
  game().Step(3.9);
  // Ten merges are more than enough, but only 3.9 s have passed. They stay counted, so at 5.1 s a
  // single further merge brings the gift.
  CountMerges(10);
  EXPECT_FALSE(IsOffered());
  game().Step(1.2);
  CountMerges(1);
  EXPECT_TRUE(IsOffered());
}

TEST_F(ComboGifts, AMergeGiftDuringTheCoolDownLetsItEndAlsoIfItIsDoubled) {
  game().Answer("getCloudParam:ab_Compound_Reward_TimeInter", "0");
  StartWithVideos();
  EndCombo();
  Decline();
  game().Step(2);
  CountMerges(1);
  Watch();
  Reply(R"({"has_next": 1})");
  Decline();
  // At most 3 s of the first cool-down were left, so about 5 s means that the merge gift and its
  // double began a new one.
  EXPECT_THAT(SecondsUntil([] { return !SupplementComboMgr::isInCD(); }), IsAbout(5));

  Reply(R"({"has_next": 1})");
  Decline();
  EXPECT_FALSE(SupplementComboMgr::isInCD()) << "a double alone starts none";
}

TEST_F(ComboGifts, EachBarStopsBothRulesButOnlySomeStopTheCounting) {
  const struct {
    const char* name;
    std::function<void(bool)> bar;
    // Whether merges made under the bar are counted. The setting is 2: if they are, the first
    // merge afterwards brings the gift, and if not, it takes two.
    bool counts;
  } cases[] = {
      {"developer", [](bool on) { RewardMgr::isUseCompoundReward() = !on; }, false},
      {"no cash", [](bool on) { Hub().OnlineEarningSwitch.SetValue(!on); }, false},
      {"guide", [](bool on) { Hub().isShowReward = !on; }, false},
      {"unlock", [](bool on) { UnlockFruitMgr::Ins()->isOpendUi = on; }, true},
      {"blocked", [&](bool on) { game().Send("AdSwitchChanged", on ? "0" : "1"); }, true},
  };
  game().Answer("getCloudParam:ab_Compound_Reward_TimeInter", "2");
  StartPlaying();
  for (const auto& [name, bar, counts] : cases) {
    SCOPED_TRACE(name);
    // Outlasts the waits that the gift of the case before has left behind.
    game().Step(5.1);
    bar(true);
    EndCombo();
    CountMerges(2);
    EXPECT_FALSE(IsOffered());
    bar(false);
    CountMerges(1);
    EXPECT_EQ(IsOffered(), counts);
    if (!counts) CountMerges(1);
    Decline();
    Hub().clickNoThanksTime.SetValue(0);  // Or an interstitial would come.
  }
}

TEST_F(ComboGifts, AClockSetBackSilencesTheMergeRuleAndALostTimeDoesNot) {
  StartPlaying();
  // A last gift 100 s in the future is what a clock set back looks like, and even 30 merges do not
  // help.
  Hub().mainUIChestLastTriggerTime.SetValue(std::to_string(Time::UnixSeconds() + 100));
  CountMerges(30);
  EXPECT_FALSE(IsOffered());
  // Text that is no time counts as no earlier gift. The 30 merges were counted all along, so one
  // more is enough.
  Hub().mainUIChestLastTriggerTime.SetValue("soon");
  CountMerges(1);
  EXPECT_TRUE(IsOffered());
}

TEST_F(ComboGifts, TheOlderGiftAsksTheServerOnlyWhenSwitchedOnAndOneRequestAtATime) {
  constexpr char kRequest[] = R"(["combo","",0,"",0,0,"coinReward_combo"])";
  game();
  SupplementComboMgr::isUse() = false;
  StartPlaying();
  EndCombo();
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());

  ComboGiftMgr::isUse() = true;
  RestartRound();
  EndCombo();
  game().Step(4.9);
  // The first request is unanswered and only 4.9 s old, so this combo sends no other. At 5.1 s the
  // next one may, still without a reply.
  EndCombo();
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(kRequest));
  game().Step(0.2);
  EndCombo();
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(kRequest));

  game().Send("coinReward_Finish", ComboGiftMgr::EditorJson());
  game().Step(0.5);
  game().Tap("VideoPopUP/btnOK");
  // Once the gift has been taken, the same wait of about 5 s applies before the server is asked
  // again.
  EndCombo();
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
  game().Step(5.1);
  EndCombo();
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(kRequest));
}

}  // namespace
}  // namespace kalvora
