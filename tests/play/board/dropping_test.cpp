/*
 * Plays the drop of a fruit: it follows the finger, falls on release, and the next one appears
 * after a wait. Input goes in as screen points and results are read as board positions, where 192
 * pixels make one unit, x is 0 in the middle and y grows downward. The last tests skip the finger
 * and call the draw that picks the next kind, with weight tables of their own.
 */
#include "engine/scene/scene.hpp"
#include "support/board_test.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnBoard{540, 1000};
constexpr Vec2 kOnSettingsButton{998, 88};

class Dropping : public BoardTest {
 protected:
  void SetUp() override { StartWithoutRewards(); }

  static std::optional<FruitState> Held() { return ReadBoardState().held; }
  double SecondsUntilNextFruit() {
    return SecondsUntil([] { return Held().has_value(); });
  }
};

TEST_F(Dropping, TheFruitFollowsTheFingerAndFallsWhenItLifts) {
  // From x = (348 - 540) / 192 = -1 to x = 1. The finger's height changes too, but the fruit must
  // stay at its own.
  game().Press({348, 1500});
  game().Move({732, 700});
  EXPECT_NEAR(Held()->position.x, 1, 1e-3);
  EXPECT_FLOAT_EQ(Held()->position.y, -2.9f);
  EXPECT_NEAR(Scene::Find("AimLine")->transform().Position().x, 1, 1e-3);

  game().Release();
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Scene::Find("AimLine"));
  EXPECT_THAT(SecondsUntilNextFruit(), IsAbout(0.8));
  const FruitState dropped = ReadBoardState().fruits.at(0);
  EXPECT_NEAR(dropped.position.x, 1, 1e-3);
  // At rest the centre lies one radius above the floor.
  EXPECT_NEAR(dropped.position.y, kFloorY - dropped.radius, 0.03);
}

TEST_F(Dropping, ARoundOpensWithFiveFixedFruits) {
  std::vector<int> kinds;
  for (int i = 0; i < 5; ++i) {
    kinds.push_back(Held()->kind);
    DropAt(game(), -2 + static_cast<float>(i));
    // The next round of the loop reads Held(), which is empty until this wait is over.
    SecondsUntilNextFruit();
  }
  EXPECT_THAT(kinds, ElementsAre(0, 1, 0, 0, 1));
  EXPECT_TRUE(Logged("SpawnFruit m_FruitList: [1 One_1, 2 Two_2, 3 One_1, 4 One_1, 5 Two_2]"));
}

TEST_F(Dropping, ASecondQuickTapNeitherDropsNorHurriesTheNextFruit) {
  DropAt(game(), 0);
  DropAt(game(), 1);
  // The wait of 0.8 began with the first drop, and the second tap has used up a little of it.
  EXPECT_THAT(SecondsUntilNextFruit(), IsAbout(0.75));
  game().Step(1);
  // The dropped fruit and the one now held.
  EXPECT_EQ(Board().m_FruitList.Count(), 2);
}

TEST_F(Dropping, AReleaseOverTheInterfaceOrOnAPausedBoardDropsNothing) {
  game().Press(kOnBoard);
  // The press began on the board, so it is the place of the release that decides.
  game().Move(kOnSettingsButton);
  game().Release();
  EXPECT_THAT(Kinds(), IsEmpty());

  Board().StopAll();
  DropAt(game(), 0);
  EXPECT_THAT(Kinds(), IsEmpty());
  // The paused board keeps the fruit in hand for later.
  EXPECT_TRUE(Held());
}

TEST_F(Dropping, APopupHoldsTheFallingFruitAndRestartsTheWaitForTheNext) {
  DropAt(game(), 0);
  // Less than the wait of 0.8, so the next fruit is still due when the popup opens.
  game().Step(0.3);
  PopManager::Ins().Show(PopType::ExitSure);
  const Vec2 inMidAir = ReadBoardState().fruits.at(0).position;
  game().Step(2);
  EXPECT_EQ(ReadBoardState().fruits.at(0).position, inMidAir);
  EXPECT_FALSE(Held());

  RequireVisible("ExitSure").Get<PopUp>()->OnClose();
  // The full wait again, not the 0.5 that were left.
  EXPECT_THAT(SecondsUntilNextFruit(), IsAbout(0.8));
  EXPECT_GT(ReadBoardState().fruits.at(0).position.y, 3);
}

TEST_F(Dropping, EveryKindThatIsReleasedAtTheScreensEdgeLandsInTheCrate) {
  for (int kind = 0; kind <= KindNumber(FruitSeriesType::Ten_10); ++kind) {
    const float side = kind % 2 == 0 ? -1 : 1;
    Board().ReCreateFruit(static_cast<FruitSeriesType>(kind));
    // One pixel inside the screen, at x = 1 or 1079, with the sides taking turns.
    const Vec2 edge{540 + side * 539, 1000};
    game().Press(edge);
    game().Move(edge);
    // Half the screen is 540 / 192 = 2.8125 units, and the fruit stops 1.1 of its radii short of
    // that.
    EXPECT_NEAR(side * Held()->position.x, 2.8125 - 1.1 * Held()->radius, 1e-3);
    game().Release();
    game().Step(2);

    const FruitState fruit = ReadBoardState().fruits.at(0);
    EXPECT_LT(std::abs(fruit.position.x) + fruit.radius, kWallX + 0.02) << kind;
    EXPECT_NEAR(fruit.position.y + fruit.radius, kFloorY, 0.03) << kind;
    // The next kind is read as fruit 0 again, so the board has to be empty.
    ClearPile();
  }
}

TEST_F(Dropping, DrawsUseTheRowOfTheLargestKindOrOfTheNextLargerOne) {
  using enum FruitSeriesType;
  struct Case {
    FruitWeightRows rows;
    FruitSeriesType largest, drawn, largestAfter;
  };
  // A weight's place in its row is the kind it stands for, and a single weight above zero makes
  // the draw certain. For Four_4 there is no row, so the one of Six_6 serves, draws kind 3 and
  // raises the largest kind to Six_6. Where no row or no usable weight is found, One_1 comes out.
  const FruitWeightRows twoRows{{Three_3, {0, 10, 0}}, {Six_6, {0, 0, 0, 7}}};
  const Case cases[] = {
      {twoRows, Three_3, Two_2, Three_3},
      {twoRows, Four_4, Four_4, Six_6},
      {twoRows, Seven_7, One_1, Seven_7},
      {{}, Two_2, One_1, Two_2},
      {{{Two_2, {0, 0}}}, Two_2, One_1, Two_2},
      {{{Two_2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}}}, Two_2, One_1, Two_2},
      {{{Two_2, {0, INT_MAX, INT_MAX}}}, Two_2, Two_2, Two_2},
  };
  // Puts the draw past the five fixed fruits that open a round.
  Hub().spawnFruitTime = 5;
  for (const Case& test : cases) {
    Hub().fruitWeightDic = {{0, test.rows}};
    Hub().maxFruitType = test.largest;
    EXPECT_EQ(Board().GetFruitType(), test.drawn) << &test - cases;
    EXPECT_EQ(Hub().maxFruitType, test.largestAfter) << &test - cases;
  }
}

TEST_F(Dropping, ADrawBeyondTheEleventhWeightSaysSoAtEveryIndexFromThere) {
  Hub().spawnFruitTime = 5;
  Hub().maxFruitType = FruitSeriesType::Two_2;
  // Thirteen weights, with the first one above zero at index 11.
  Hub().fruitWeightDic = {{0, {{FruitSeriesType::Two_2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}}}}};
  EXPECT_EQ(Board().GetFruitType(), FruitSeriesType::One_1);
  // Once for index 11 and once for index 12, although the latter weighs nothing.
  EXPECT_EQ(std::ranges::count(log, std::string("权重数组超限！")), 2);
  EXPECT_TRUE(Logged("FruitManager:权重概率获得的水果类型为 null "));
}

TEST_F(Dropping, TheBuiltInTablesServeEveryTierWithSmallFruits) {
  EXPECT_EQ(Hub().fruitScaleDic.at(0), 1);
  for (const auto& [tier, rows] : Hub().fruitWeightDic) {
    EXPECT_TRUE(Hub().fruitScaleDic.contains(tier));
    // The row of the largest kind is the one that smaller kinds without a row can fall back on.
    EXPECT_TRUE(rows.contains(kDurian));
    for (const auto& [largest, weights] : rows) EXPECT_LE(weights.size(), 5) << tier;
  }
}

}  // namespace
}  // namespace kalvora
