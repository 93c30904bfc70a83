/*
 * Plays the opening in which one dropped fruit merges its way down a prepared column, and checks
 * how that guide starts, ends and stays away. A test starts the game as a certain kind of player,
 * drops or merges fruits, and then steps game time until the board, the score or the reward flag
 * reaches the expected state. Tests that quit and start again check what the first run leaves
 * behind for the second.
 */
#include "core/data_user.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/prefs.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "support/board_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Guide : public BoardTest {
 protected:
  static bool IsRunning() { return FruitManager::m_firstPresetFruitGuide(); }
  static int CountFrozen() {
    return static_cast<int>(std::ranges::count_if(
        Board().m_FruitList, [](const Fruit* fruit) { return fruit->IsFrozen(); }));
  }
};

TEST_F(Guide, OneDropRunsDownTheColumnToADurian) {
  StartAsNewPlayer();
  game().Step(4);
  EXPECT_THAT(Kinds(), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_FALSE(ReadBoardState().warning);
  ASSERT_EQ(ReadBoardState().held->kind, 5);
  EXPECT_EQ(TextOf("tutorial"), "Tap to drop a fruit");

  DropAt(game(), 2);
  EXPECT_EQ(ReadBoardState().fruits.at(0).position.x, 0) << "the guide's fruit cannot be aimed";
  // A merge scores the kind it makes. The dropped 5 makes 6, 7 and 8, and 6 + 7 + 8 = 21 is the
  // first total above 20, so this stops with two merges still to come. Until the column is used up
  // there may be neither a reward nor a saved board.
  SecondsUntil([] { return Hub().score.value() > 20; });
  EXPECT_FALSE(Hub().isShowReward);
  EXPECT_FALSE(Prefs::HasKey("AllFruitsStatus"));

  SecondsUntil([] { return Kinds() == std::vector{10}; });
  EXPECT_FALSE(IsRunning());
  SecondsUntil([] { return Kinds().empty() || Hub().isShowReward; });
  EXPECT_THAT(Kinds(), IsEmpty()) << "rewards wait for the end of the flight";
  EXPECT_TRUE(Hub().isShowReward);
  EXPECT_EQ(DataUser::CountMaxFruit(), 1);
  EXPECT_EQ(Hub().score.value(), 6 + 7 + 8 + 9 + 10);
  EXPECT_EQ(Hub().maxFruitType, FruitSeriesType::One_1);
  EXPECT_FALSE(Scene::Find("tutorialCan"));

  Quit();
  StartAsNewPlayer();
  EXPECT_THAT(Kinds(), IsEmpty());
}

TEST_F(Guide, IsSkippedForAPlayerWithCoins) {
  Launch();
  game().Send("init_Finish", "{}");
  game().Send("queryUserInfo_Finish", UserInfo(R"({"coin": 50})"));
  game().Step(4);
  EXPECT_FALSE(IsRunning());
  EXPECT_THAT(Kinds(), IsEmpty());
  // The guide would have put a 5 in the player's hand; an ordinary opening starts with a 0.
  EXPECT_EQ(ReadBoardState().held->kind, 0);
}

TEST_F(Guide, ThatWasQuitComesBackWithoutItsFruitAndEndsAtAMergeOffItsColumn) {
  StartAsNewPlayer();
  Quit();
  StartAsNewPlayer();
  ASSERT_EQ(ReadBoardState().held->kind, 0);
  DropAt(game(), 0);
  game().Step(5);
  ASSERT_THAT(Popups(), IsEmpty()) << "the blueberry must not balance over the line";

  Merge(0, -1.9f);
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(CountFrozen(), 0);
  EXPECT_TRUE(Hub().isShowReward);
}

TEST_F(Guide, EndsTwoSecondsAfterItsChainBreaks) {
  StartAsNewPlayer();
  // Eight_8 is kind 7. Without it the drop still makes a 6 and then a 7, but that 7 finds no
  // partner, so the score stops at 6 + 7 and only the timeout can end the guide.
  Board().DestroyFruit(*Scene::Find("Eight_8")->Get<Fruit>());
  DropAt(game(), 0);
  SecondsUntil([] { return Hub().score.value() == 6 + 7; });
  EXPECT_THAT(SecondsUntil([] { return !IsRunning(); }), IsAbout(2));
  EXPECT_EQ(CountFrozen(), 0);
  EXPECT_TRUE(Hub().isShowReward);
  EXPECT_FALSE(RewardMgr::isInGuide());
}

TEST_F(Guide, TheHintGreetsEveryBoardUntilATouchAndOnlyWithTheCashEconomy) {
  StartPlaying();
  ASSERT_TRUE(IsShown("tutorial"));
  // The touch lands on the hint itself and must still drop the held fruit, hence the single 0 on
  // the board.
  const Vec2 onTheHint{200, 400};
  game().Press(onTheHint);
  game().Release();
  EXPECT_THAT(Kinds(), ElementsAre(0));
  EXPECT_THAT(SecondsUntil([] { return !Scene::Find("tutorialCan"); }), IsAbout(1.5));

  Scene::Load(Scene::ActiveName());
  game().StepFrames(2);
  ASSERT_TRUE(IsShown("tutorial"));
  Hub().OnlineEarningSwitch.SetValue(false);
  EXPECT_FALSE(IsShown("tutorial"));
}

TEST_F(Guide, TheDevelopersLayoutMakesAComboOfTheFirstDrop) {
  options.dev = {"useBlocksLayout=true"};
  StartWithoutRewards();
  EXPECT_THAT(Kinds(), ElementsAre(0, 1, 2, 3, 4, 5));
  // The held 0 uses up the whole layout: 0 and 0 make 1, 1 and 1 make 2, and so on until 5 and 5
  // make the 6.
  DropAt(game(), 0);
  game().Step(3);
  EXPECT_THAT(Kinds(), ElementsAre(6));
}

}  // namespace
}  // namespace kalvora
