/*
 * Checks when a held fruit carries a fragment. The conditions are an open exchange, no other
 * fragment on the board, a pause since the last one and enough fruits in between.
 * FruitsUntilFragment makes fruits without letting time pass, so the tests can move the clock and
 * the fruit count separately.
 */
#include "cashout/exchange/exchange_data.hpp"
#include "support/merge_rewards_test.hpp"

namespace kalvora {
namespace {

// Cannot be mistaken for a count, as those start at 1.
constexpr int kNever = -1;

class Fragments : public MergeRewardsTest {
 protected:
  void SetUp() override {
    // The answers must be in place before the game starts: a pause of 10 seconds, and 3 and 4 as
    // the bounds for the fruits.
    game().Answer("getCloudParam:specialFruitTimeInter", "10");
    game().Answer("getCloudParam:specialFruitInterMinNum", "3");
    game().Answer("getCloudParam:specialFruitInterMaxNum", "4");
    StartWithoutRewards();
  }

  static void OpenExchange() { ExchangeData::Instance().exchangeSwitch.SetValue(true); }

  // Makes held fruits, in no time, and tells which of them is the first with a fragment.
  static int FruitsUntilFragment() {
    for (int count = 1; count <= 20; ++count) {
      Board().CreateNextFruit();
      // Returns with the fragment still in hand, ready for LeaveOnTheBoard.
      if (Board().m_CurFruit->M_FruitSpecialType() == FruitSpecialType::Fragment) return count;
    }
    return kNever;
  }

  // Leaves the held fruit at the top of the pile, where a revive bursts it.
  void LeaveOnTheBoard() {
    // Taken before the drop, after which m_CurFruit no longer stands for this fruit.
    Fruit& fruit = *Board().m_CurFruit;
    DropAt(game(), -2);
    fruit.transform().SetPosition({-2, -1});
    fruit.OnFreeze();
    // Long enough for the next fruit to appear, which counts as one since the fragment.
    game().Step(1);
  }
};

TEST_F(Fragments, TheNinthFruitOfAnOpenExchangeCarriesTheFirst) {
  EXPECT_EQ(FruitsUntilFragment(), kNever);
  OpenExchange();
  // The twenty fruits made while the exchange was closed do not count.
  EXPECT_EQ(FruitsUntilFragment(), 9);
  EXPECT_TRUE(Board().m_CurFruit->node().Find("swell/m_Fragment")->IsActive());
}

TEST_F(Fragments, TheNextNeedsRoomOnTheBoardAPauseAndEnoughFruits) {
  OpenExchange();
  FruitsUntilFragment();
  LeaveOnTheBoard();
  game().Step(10);
  EXPECT_EQ(FruitsUntilFragment(), kNever) << "there is room for one";

  Board().ClearTopOfPile();
  // The pause and the fruits were already done, so the free place was all that was missing.
  EXPECT_EQ(FruitsUntilFragment(), 1);
  LeaveOnTheBoard();
  Board().ClearTopOfPile();
  // With the second spent in LeaveOnTheBoard this makes about 9 of the 10.
  game().Step(8);
  EXPECT_EQ(FruitsUntilFragment(), kNever) << "the pause is not over";

  game().Step(2);
  EXPECT_EQ(FruitsUntilFragment(), 1);
  LeaveOnTheBoard();
  Board().ClearTopOfPile();
  game().Step(10);
  // LeaveOnTheBoard brought the first fruit, so three more make four.
  EXPECT_EQ(FruitsUntilFragment(), 3) << "the fourth fruit since the last";
}

TEST_F(Fragments, GoOnAfterARestart) {
  OpenExchange();
  FruitsUntilFragment();
  RestartRound();
  game().Step(1);
  // The pause holds across the restart, but these twenty fruits count, so the first one after it
  // carries the fragment.
  EXPECT_EQ(FruitsUntilFragment(), kNever);
  game().Step(10);
  EXPECT_EQ(FruitsUntilFragment(), 1);
}

}  // namespace
}  // namespace kalvora
