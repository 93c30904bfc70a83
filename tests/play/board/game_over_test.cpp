/*
 * Follows a round from the warning line to its end and on to a restart or a revive. Pinned fruits
 * set up the pile, and the clock is stepped to just before and just after each limit. Started
 * without rewards, the game shows the result at once; otherwise a ready video brings a countdown
 * with the offer to go on. Popups matter throughout, as an open one holds the judge back.
 */
#include "board/game_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/prefs.hpp"
#include "support/board_test.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GameOver : public BoardTest {
 protected:
  static bool IsWarning() { return ReadBoardState().warning; }
  // Looks at the last popup alone, so one opened on top hides it.
  static bool IsOver() { return !Popups().empty() && Popups().back() == "GameOverPopUp"; }

  void LoseWithAVideoReady() {
    // The answer must be there before the round is lost, as the popup's offer depends on it.
    game().Answer("isReady", "true");
    Lose();
    game().Step(0.5);
  }
};

TEST_F(GameOver, TheLineWarnsOfAFruitThatLiesWhollyNearIt) {
  StartWithoutRewards();
  // The lower edge lies 1.6 below the line, just too far. The next fruit's lies 1.4 below it and
  // is near enough.
  Pin(0, {-1, kLineY + 1.6f - 0.22f});
  game().Step(4);
  EXPECT_FALSE(IsWarning());

  Fruit& near = Pin(1, {1, kLineY + 1.4f - 0.28f});
  EXPECT_THAT(SecondsUntil(IsWarning), IsAbout(0.5));
  // Being near the line warns for as long as it lasts, but does not end the round.
  game().Step(4);
  EXPECT_FALSE(IsOver());

  Board().DestroyFruit(near);
  game().StepFrames();
  EXPECT_FALSE(IsWarning());
}

TEST_F(GameOver, ComesAfterThreeUnbrokenSecondsOverTheLine) {
  StartWithoutRewards();
  Fruit& high = Pin(4, {1, kLineY + 0.5f});
  game().Step(2.9);
  // Down by 0.1 for a single frame, after 2.9 of the 3 seconds. That is enough to start the count
  // afresh.
  high.transform().SetPosition({1, kLineY + 0.6f});
  game().StepFrames();
  high.transform().SetPosition({1, kLineY + 0.5f});
  EXPECT_THAT(SecondsUntil(IsOver), IsAbout(3));
  EXPECT_THAT(CallsTo("recordEvent"), Contains(HasSubstr("App_Fail")).Times(1));
}

TEST_F(GameOver, APopupResetsTheJudgeAndHoldsItBackOnARunningBoard) {
  StartWithoutRewards();
  Pin(4, {1, kLineY});
  game().Step(2.5);
  PopManager::Ins().Show(PopType::ExitSure);
  game().Step(1);
  EXPECT_FALSE(IsWarning());

  // The board runs again while the popup stays open, so the judge counts and warns but may not end
  // the round.
  Board().StartAll();
  EXPECT_THAT(SecondsUntil(IsWarning), IsAbout(0.5));
  game().Step(3);
  EXPECT_THAT(Popups(), ElementsAre("ExitSure"));
  RequireVisible("ExitSure").Get<PopUp>()->OnClose();
  game().StepFrames();
  // The three seconds were already over, so one frame after the closing is enough.
  EXPECT_TRUE(IsOver());
}

TEST_F(GameOver, TheDevelopersLowLineEndsTheRoundEarly) {
  StartWithoutRewards();
  // Far below the usual line, so only the forced one can warn of it.
  Pin(4, {1, 1.7f});
  GameManager::Instance().ForceChangeWaveHight();
  SecondsUntil(IsWarning);
  GameManager::Instance().RebackOriWaveHight();
  game().StepFrames();
  EXPECT_FALSE(IsWarning());
}

TEST_F(GameOver, WithoutTheCashEconomyShowsTheResultAndRestartsOnAnEmptyBoard) {
  StartWithoutRewards();
  Merge(4);
  Lose();
  game().Step(0.5);
  // The one merge of kind 4 brings 5 points.
  EXPECT_EQ(TextOf("LocalScoreText"), "5");
  EXPECT_EQ(TextOf("HighestScoreText"), "Best: 5");
  EXPECT_FALSE(IsShown("m_CloseGameButton"));

  game().Tap("m_RestartGameButton");
  game().Step(1);
  const BoardState board = ReadBoardState();
  EXPECT_THAT(board.popups, IsEmpty());
  EXPECT_THAT(board.fruits, IsEmpty());
  EXPECT_FALSE(board.paused);
  EXPECT_EQ(board.held->kind, 0);
  EXPECT_EQ(TextOf("scoreText"), "0");
  EXPECT_THAT(CallsTo("recordEvent"), Contains(HasSubstr("App_Restart")));
  EXPECT_THAT(CallsTo("init"), IsEmpty());
}

TEST_F(GameOver, TheResultShowsTheScoreOfMergesThatWereQueuedBeforeIt) {
  StartWithoutRewards();
  Pin(4, {1.5f, kLineY});
  game().Step(2.9);
  // Placed a tenth of a second before the end, so the four merges are still waiting when the popup
  // opens.
  for (const float x : {-1.8f, -0.6f, 0.6f, 1.8f}) PlacePair(0, x);
  SecondsUntil(IsOver);
  // Without this the test could pass with no merge left to wait for.
  ASSERT_LT(Hub().score.value(), 4) << "the pairs should still be merging";

  game().Step(1);
  // One point for each pair of kind 0, and the open result has to follow.
  EXPECT_EQ(Hub().score.value(), 4);
  EXPECT_EQ(TextOf("LocalScoreText"), "4");
  EXPECT_EQ(TextOf("HighestScoreText"), "Best: 4");
  EXPECT_EQ(Hub().highestScore.value(), 4);
  game().Tap("m_RestartGameButton");
  EXPECT_EQ(Hub().highestScore.value(), 4);
}

TEST_F(GameOver, CountsDownFromFiveBeforeTheResult) {
  StartPlaying();
  LoseWithAVideoReady();
  for (const char* count : {"5", "4", "3", "2", "1"}) {
    EXPECT_EQ(TextOf("TimeCountText"), count);
    // The result must wait for the countdown.
    EXPECT_FALSE(IsShown("LocalScoreText"));
    game().Step(1);
  }
  EXPECT_FALSE(IsShown("TimeCountText"));
  EXPECT_EQ(TextOf("m_RestartGameButton"), "Play again");
  EXPECT_EQ(TextOf("LocalText"), "Durians: 0");
}

TEST_F(GameOver, ClosingTheOfferKeepsTheBestScoreAndRestarts) {
  StartPlaying();
  Hub().score.SetValue(120);
  LoseWithAVideoReady();
  game().Tap("m_CloseGameButton");
  // The saved board goes at once, so that leaving now cannot bring the lost pile back.
  EXPECT_EQ(Prefs::GetString("AllFruitsStatus"), "");
  game().Step(1);
  EXPECT_EQ(Hub().highestScore.value(), 120);
  EXPECT_THAT(Kinds(), IsEmpty());
}

TEST_F(GameOver, AWatchedVideoBurstsTheTopOfThePileAndTheRoundGoesOn) {
  StartPlaying();
  Hub().score.SetValue(120);
  // The burst reaches somewhere between 1.9 and 2.1 below the line: this fruit goes and the next
  // one stays.
  Pin(1, {-1, kLineY + 1.9f});
  Pin(2, {0, kLineY + 2.1f});
  Pin(3, {-2, -2.2f});
  LoseWithAVideoReady();  // Its fruit is the newest, which stays.
  game().Tap("m_RestartGameButton");
  EXPECT_THAT(CallsTo("showReward"), SizeIs(1));
  game().Step(6);  // The countdown runs out behind the video.
  PlayVideo();

  game().Step(1);
  const BoardState board = ReadBoardState();
  EXPECT_THAT(board.popups, IsEmpty());
  // Kind 2 lay too deep and kind 4 is the one from Lose.
  EXPECT_THAT(Kinds(), ElementsAre(2, 4));
  EXPECT_FALSE(board.paused);
  EXPECT_EQ(board.score, 120);
  EXPECT_TRUE(board.held) << "the held fruit burst too, and is replaced";
}

TEST_F(GameOver, ASkippedVideoOrOneThatOutlivesThePopupRevivesNothing) {
  StartPlaying();
  LoseWithAVideoReady();
  game().Tap("m_RestartGameButton");
  PlayVideo(/*watchedToEnd=*/false);
  // The offer stays open after a skipped video and can be taken again below.
  EXPECT_TRUE(IsOver());

  game().Tap("m_RestartGameButton");
  // Closes the popup while its video still runs, which starts a new round.
  game().Tap("m_CloseGameButton");
  game().Step(1);
  // High enough for a late revive to burst them.
  Pin(1, {-1, -2});
  Pin(2, {1, -2});
  PlayVideo();
  EXPECT_THAT(Kinds(), ElementsAre(1, 2));
}

TEST_F(GameOver, WhileAdsAreBlockedTheOfferOnlySaysSoAndCountsOn) {
  StartPlaying();
  game().Send("AdSwitchChanged", "0");
  LoseWithAVideoReady();
  game().Tap("m_RestartGameButton");
  EXPECT_THAT(CallsTo("showReward"), IsEmpty());
  EXPECT_THAT(CallsTo("toast"), SizeIs(1));
  game().Step(1);
  // One second after the tap the count has gone from 5 to 4, so the refused offer did not stop it.
  EXPECT_EQ(TextOf("TimeCountText"), "4");
}

}  // namespace
}  // namespace kalvora
