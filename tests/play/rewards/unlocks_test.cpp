/*
 * Checks when a merged fruit counts as a new unlock and what follows: a report through coinReward
 * and an offer that pauses the board. Some tests merge on the board, others start the countdown by
 * hand through the fixture. The account's flag and unlock_fruit, the operator's minimum and a
 * local developer mode are varied in turn. CallsTo hands over the calls to one method since it was
 * last asked, so a second look shows only what is new.
 */
#include "rewards/levels/level_mgr.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/unlocks/save_file_unlock_fruit.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "support/merge_rewards_test.hpp"

namespace kalvora {
namespace {

using enum FruitSeriesType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Unlocks : public MergeRewardsTest {
 protected:
  // A player who is no longer new, and whose merges report no levels.
  void StartUnlockedBelow(int value) {
    game();
    LevelMgr::isUse() = false;
    StartPlaying();
    // With flag 11 the account may unlock, with 10 it may not. The value itself still counts as
    // new: 64 lets Six_6, worth 64, through.
    SendUserInfo(fmt::format(R"({{"flag":11,"unlock_fruit":{}}})", value));
  }

  static std::string Report(int value) {
    return fmt::format(R"(["unlock_fruit","",0,"",{},0,"coinReward_unlock_fruit_is_unlock"])",
                       value);
  }

  // Skips the board and starts only the countdown. The default 0.6 s outlasts its 0.5 s; a shorter
  // wait leaves it running.
  void Made(FruitSeriesType kind, double wait = 0.6) {
    UnlockFruitMgr::Ins()->StartCountDownWhileCompound(kind);
    game().Step(wait);
  }
};

TEST_F(Unlocks, ANewFruitIsReportedAndOfferedOnceHalfASecondAfterItsMerge) {
  StartUnlockedBelow(64);
  Merge(4);
  EXPECT_THAT(SecondsUntil([] { return UnlockFruitMgr::IsOfferOpen(); }), IsAbout(0.5));
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(Report(64)));
  EXPECT_TRUE(ReadBoardState().paused);

  DismissPopups();
  EXPECT_FALSE(ReadBoardState().paused);
  Made(Six_6);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

TEST_F(Unlocks, OfQuickMergesOnlyTheLastCounts) {
  StartUnlockedBelow(32);
  // Each call comes 0.4 s after the last, before the 0.5 s are over, and starts the countdown
  // anew. Four_4 is left, and its 16 is below 32.
  for (const FruitSeriesType kind : {Five_5, Six_6, Four_4}) Made(kind, 0.4);
  game().Step(1);
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

TEST_F(Unlocks, TheAccountAndTheOperatorDecideWhatIsNew) {
  // A fruit's value is 2 to the power of its number, and it has to reach both unlocked and
  // minimum: Four_4 is 16, which passes a minimum of 16 and fails one of 33. A minimum that is no
  // number lets 32 through.
  const struct {
    int flag;
    int unlocked;
    const char* minimum;
    FruitSeriesType kind;
    bool isNew;
  } cases[] = {
      {10, 32, "32", Five_5, false},   {11, 128, "32", Six_6, false},
      {11, 2048, "32", Ten_10, false}, {11, 0, "33", Four_4, false},
      {11, 0, "128", Six_6, false},    {11, 0, "16", Four_4, true},
      {11, 32, "none", Five_5, true},  {11, 64, "32", Nine_9, true},
  };
  StartPlaying();
  for (const auto& [flag, unlocked, minimum, kind, isNew] : cases) {
    game().Answer("getCloudParam:minNumberOfUnlockFruit", minimum);
    SendUserInfo(fmt::format(R"({{"flag":{},"unlock_fruit":{}}})", flag, unlocked));
    EXPECT_EQ(UnlockFruitMgr::Ins()->IsShow(kind), isNew) << NameOf(kind) << " at " << unlocked;
  }
  game().Answer("getCloudParam:isOpenFruitUnlock", "0");
  EXPECT_FALSE(UnlockFruitMgr::Ins()->IsShow(Ten_10));
}

TEST_F(Unlocks, TheFirstDurianWaitsForTheEndOfItsFlight) {
  StartUnlockedBelow(1024);
  Merge(9);
  game().Step(0.6);
  // Merge(9) makes Eleven_11, worth 2048, whose report comes later than the usual half second.
  EXPECT_THAT(CallsTo("coinReward"), Not(Contains(Report(2048))));
  SecondsUntil([] { return UnlockFruitMgr::IsOfferOpen(); });
  EXPECT_THAT(CallsTo("coinReward"), Contains(Report(2048)));
  EXPECT_EQ(UnlockFruitMgr::Ins()->curUnlockType, Eleven_11);
}

TEST_F(Unlocks, AnOfferThatCannotOpenIsStillReportedAndLeavesTheBoardRunning) {
  StartUnlockedBelow(32);
  Hub().isShowReward = false;
  Made(Five_5);
  Hub().isShowReward = true;
  game().Send("AdSwitchChanged", "0");
  Made(Six_6);
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(Report(32), Report(64)));
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(ReadBoardState().paused);
}

TEST_F(Unlocks, OnTheSandboxLevelsAndUnlocksGoOnAfterARestartAndComeOnlyOnce) {
  UseSandbox();
  StartPlaying();
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::newer_gift, "", 0, "", 0, 0, "");
  SecondsUntil([] { return !UnlockFruitMgr::IsNewPlayer(); });
  DismissPopups();

  const std::tuple<int, bool, const char*> rounds[] = {
      {3, true, "Lv.2"}, {3, false, "Lv.2"}, {4, true, "Lv.3"}};
  // Merge(3) comes twice: the second time brings neither an offer nor a level, though the round
  // began anew.
  for (const auto& [kind, offered, level] : rounds) {
    Merge(kind);
    game().Step(1);
    EXPECT_EQ(UnlockFruitMgr::IsOfferOpen(), offered);
    EXPECT_EQ(TextOf("textCurrentLevel"), level);
    DismissPopups();
    RestartRound();
  }
}

TEST_F(Unlocks, TheDevelopersLocalModeNeedsNoServer) {
  options.dev = {"isUseLocalUnlockFruit=true", "unlockFruitMinValue=8"};
  StartPlaying();
  Made(Three_3);
  EXPECT_TRUE(UnlockFruitMgr::IsOfferOpen());
  EXPECT_EQ(SaveFileUnlockFruit::GetUnlockFruit(), 8);
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

}  // namespace
}  // namespace kalvora
