/*
 * Checks when a merge or a declined video brings a full-screen ad, and that the board is paused
 * exactly while the ad is open. SetUp answers the game's questions about readiness and cloud
 * settings, and a test then overrides single answers. The ad itself is simulated: the helpers look
 * for the game's request to show one and send back the opened and closed events.
 */
#include "engine/storage/prefs.hpp"
#include "support/board_test.hpp"

namespace kalvora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BoardInterstitials : public BoardTest {
 protected:
  void SetUp() override {
    StartWithoutRewards();
    game().Answer("isReadyInterstitial", "true");
    game().Answer("getCloudParam:Compound_Inter_Switch", "on");
    game().Answer("getCloudParam:Compound_Inter_ByTime", "20");
  }

  // Whether one was asked for; it then plays, over a paused board.
  bool InterstitialPlays() {
    // The tests ask again after an ad has played, so they rely on CallsTo not reporting a request
    // that was already seen.
    if (CallsTo("showInterstitial").empty()) return false;
    game().Send("setInterstitialListener_onAdOpened");
    EXPECT_TRUE(Board().IsPaused());
    game().Send("setInterstitialListener_onAdClosed");
    EXPECT_FALSE(Board().IsPaused());
    return true;
  }

  bool MergeShowsOne(int kind) {
    // Fruits left from an earlier call could touch the new pair. Two 4s made one after the other,
    // for instance, would merge into a 5 and bring an ad of their own.
    ClearPile();
    Merge(kind);
    return InterstitialPlays();
  }
};

TEST_F(BoardInterstitials, ComeWithTheFirstLargeFruitAndEachLargerOneOfARound) {
  EXPECT_FALSE(MergeShowsOne(2));
  EXPECT_TRUE(MergeShowsOne(3));
  EXPECT_EQ(Prefs::GetInt("FirstCompoundInter"), -1);
  EXPECT_FALSE(MergeShowsOne(3));
  EXPECT_TRUE(MergeShowsOne(4));
  // Merging two 4s makes a 5, and it is the made kind that is remembered as the round's largest.
  // The restart below forgets it, so a mere 4 brings an ad again.
  EXPECT_EQ(Prefs::GetInt("CurrentCompoundInterMax"), 5);

  Lose();
  game().Step(0.5);
  game().Tap("m_RestartGameButton");
  game().Step(1);
  EXPECT_TRUE(MergeShowsOne(3));
}

TEST_F(BoardInterstitials, ComeWithAnyMergeOnceTheTimedGateIsOpen) {
  for (int round = 0; round < 2; ++round) {
    // Two 0s make a 1, too small to bring an ad by size, so only the time gate can let one
    // through. The second round shows that an ad starts the wait anew.
    EXPECT_FALSE(MergeShowsOne(0));
    game().Step(18);
    EXPECT_FALSE(MergeShowsOne(0));
    game().Step(2);
    EXPECT_TRUE(MergeShowsOne(0));
  }
}

TEST_F(BoardInterstitials, DoNotComeWhileSwitchedOffNorPauseWithoutAnAd) {
  game().Answer("getCloudParam:Compound_Inter_Switch", "off");
  EXPECT_FALSE(MergeShowsOne(5));

  game().Answer("getCloudParam:Compound_Inter_Switch", "1");
  game().Answer("isReadyInterstitial", "false");
  EXPECT_FALSE(MergeShowsOne(5));
  EXPECT_FALSE(Board().IsPaused());
}

TEST_F(BoardInterstitials, FollowEveryFewDeclinedVideos) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"3", {3, 6}}, {"0", {}}, {"often", {}}, {"-1", {1, 2, 3, 4, 5, 6}}};
  for (const auto& [period, expected] : cases) {
    game().Answer("getCloudParam:nothanks_inter_times", period);
    std::vector<int> shownAt;
    // The closing 0 must bring no ad, although 0 is a multiple of every period, and it sets the
    // count back for the next case. A period of 0 or one that is no number turns these ads off,
    // while -1 acts like 1.
    for (const int declined : {1, 2, 3, 4, 5, 6, 0}) {
      Hub().clickNoThanksTime.SetValue(declined);
      if (InterstitialPlays()) shownAt.push_back(declined);
    }
    EXPECT_EQ(shownAt, expected) << period;
  }
}

TEST_F(BoardInterstitials, OneIsLoadedADeclineAhead) {
  game().Answer("isReadyInterstitial", "false");
  Hub().clickNoThanksTime.SetValue(1);
  EXPECT_THAT(CallsTo("loadInterstitial"), IsEmpty());
  Hub().clickNoThanksTime.SetValue(2);
  EXPECT_THAT(CallsTo("loadInterstitial"), SizeIs(1));
}

}  // namespace
}  // namespace kalvora
