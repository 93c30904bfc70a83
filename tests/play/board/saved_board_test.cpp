/*
 * Checks that the board kept in Prefs as JSON comes back at the next launch, and which fruits are
 * left out of it. Some tests play a pile and end the game by a quit or a simulated kill; others
 * write the saved text themselves and launch on it. Fruits are compared in list order, so the
 * order of the saved array counts as well as its content. Positions are saved to one decimal and a
 * restored pile can settle again, so they are compared within a tolerance.
 */
#include <filesystem>
#include <list>

#include "board/fruits/fruit_model.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/prefs.hpp"
#include "support/board_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kKey[] = "AllFruitsStatus";

class SavedBoard : public BoardTest {
 protected:
  // Ends the game without a word to it: the next one finds only what is on the disk now.
  void Kill() {
    const TemporaryFolder& copy = copies_.emplace_back();
    // The copy must be taken before Quit, so that whatever Quit still writes goes to the folder
    // left behind.
    std::filesystem::copy(options.dataFolder, copy.path());
    Quit();
    options.dataFolder = copy.path();
  }

  std::vector<FruitState> BuildPile() {
    StartWithoutRewards();
    Bot(game(), Bot::Style::random).Play(25);
    // A pile at rest moves little between saving and restoring, which keeps the tolerances small.
    game().Step(8);
    return ReadBoardState().fruits;
  }

  void ExpectRestored(const std::vector<FruitState>& pile, float tolerance) {
    Launch();
    const std::vector<FruitState> restored = ReadBoardState().fruits;
    ASSERT_GT(pile.size(), 4);
    ASSERT_EQ(restored.size(), pile.size());
    for (std::size_t i = 0; i < pile.size(); ++i) {
      EXPECT_EQ(restored[i].kind, pile[i].kind);
      EXPECT_LT(Distance(restored[i].position, pile[i].position), tolerance);
    }
  }

  // Fruits of the given kinds, in rows `spacing` apart from the floor up, as many as there are.
  static std::string Grid(const std::vector<int>& kinds, float spacing) {
    // The columns spread over x from -2.25 to 2.25. A spacing of 0.9 gives 4.5 / 0.9 + 1 = 6 of
    // them, so 50 fruits fill nine rows, from y = 3.4 up to -3.8.
    const int columns = static_cast<int>(4.5f / spacing) + 1;
    std::vector<FruitModel> fruits;
    for (int i = 0; i < std::ssize(kinds); ++i) {
      const Vec2 position{-2.25f + spacing * static_cast<float>(i % columns),
                          3.4f - spacing * static_cast<float>(i / columns)};
      fruits.push_back({static_cast<FruitSeriesType>(kinds[i]), i + 1, position});
    }
    return WriteFruitModels(fruits);
  }

  void LaunchWith(std::string_view savedBoard) {
    // The bare call comes before the first use of Prefs, and both values are written before
    // Launch, which restores the board from them.
    game();
    Prefs::SetInt("kalvorafirstPrefabricatedFruitGuide", 0);
    Prefs::SetString(kKey, savedBoard);
    Launch();
  }

 private:
  // A list does not move its elements when it grows, so the folder in use stays valid as further
  // kills add more. The copies last until the test ends.
  std::list<TemporaryFolder> copies_;
};

TEST_F(SavedBoard, ComesBackAfterAQuit) {
  const auto pile = BuildPile();
  Quit();
  ExpectRestored(pile, 0.15f);
}

TEST_F(SavedBoard, ComesBackAfterAKillAlsoRightAfterALaunch) {
  const auto pile = BuildPile();
  constexpr float kUnnoticedRoll = 0.5f;
  Kill();
  ExpectRestored(pile, kUnnoticedRoll);
  // Nothing is played between the two kills, so the launch itself must leave a complete board on
  // the disk. The second result is still compared with the first pile, and the drift of both
  // launches together has to stay within the limit.
  Kill();
  ExpectRestored(pile, kUnnoticedRoll);
}

TEST_F(SavedBoard, HoldsThePileButNeitherTheHeldNorAFallingFruitNorADurian) {
  StartWithoutRewards();
  Pin(2, {1.23f, 3.51f});
  Pin(10, {-0.35f, 3});
  game().StepFrames(2);
  DropAt(game(), 2);
  // The fruit dropped just before is still falling, so it is left out. The held fruit has id 1,
  // which is why the saved one has 2, and (1.23, 3.51) is rounded to (1.2, 3.5).
  game().app().Suspend();
  EXPECT_EQ(Prefs::GetString(kKey), R"x([{"fruitType":2,"id":2,"position":"(1.2, 3.5, 0.0)"}])x");
}

TEST_F(SavedBoard, HoldsAMergesFruitFromTheFrameOfItsMaking) {
  StartWithoutRewards();
  Merge(3);
  Kill();
  Launch();
  EXPECT_THAT(Kinds(), ElementsAre(4));
}

TEST_F(SavedBoard, AFullBoardComesBackWhole) {
  std::vector<int> kinds;
  for (int i = 0; i < 50; ++i) kinds.push_back(i % 4);
  LaunchWith(Grid(kinds, 0.9f));
  EXPECT_EQ(Kinds(), kinds);
  EXPECT_FALSE(Logged("that the crate can hold"));
}

TEST_F(SavedBoard, OneWithMoreThanTheCrateCanHoldComesBackOnlyAsFarAsItFits) {
  LaunchWith(Grid(std::vector(800, 0), 0.3f));
  // Read straight after the launch, before touching fruits of the same kind have had time to
  // merge. Later counts may be lower, and so only their limits are checked.
  EXPECT_EQ(Kinds().size(), 296);
  EXPECT_TRUE(Logged("saved fruits beyond the 296 that the crate can hold"));

  game().Step(1);
  EXPECT_LE(Kinds().size(), 296);
  Quit();
  Launch();
  EXPECT_LE(Kinds().size(), 296);
  EXPECT_GT(Kinds().size(), 100);
}

// With 30 durians the tier draws every fruit a little larger, and so fewer fit.
TEST_F(SavedBoard, TheCrateHoldsFewerFruitsOfALargerTier) {
  game();
  // The tier has to be set before the launch, because the limit follows from the size at which the
  // fruits are restored.
  Prefs::SetInt("kalvoramaxFruitNumber", 30);
  LaunchWith(Grid(std::vector(800, 0), 0.3f));
  const std::size_t restored = Kinds().size();
  EXPECT_LT(restored, 296);
  EXPECT_GT(restored, 250);
  EXPECT_TRUE(Logged(fmt::format("beyond the {} that the crate can hold", restored)));
}

// A merge of three makes its two fruits at the centre of the lowest, and so it may save them.
TEST_F(SavedBoard, TwoFruitsInOnePlaceBothComeBack) {
  // Both records also share the id 1, so neither an equal id nor an equal place may make one
  // replace the other.
  const FruitModel fruit{FruitSeriesType::Two_2, 1, {0, 3.6f}};
  LaunchWith(WriteFruitModels(std::vector{fruit, fruit}));
  EXPECT_THAT(Kinds(), ElementsAre(1, 1));
}

TEST_F(SavedBoard, RestoredFruitsCountTowardsTheOpening) {
  LaunchWith(R"x([{"fruitType":5,"id":9,"position":"(1.2, 3.2, 0.0)"}])x");
  game().Step(1);
  // A board without saved fruits starts with a 0 in the hand; the restored fruit moves the opening
  // on to a 1.
  EXPECT_EQ(ReadBoardState().held->kind, 1);
}

TEST_F(SavedBoard, StaysEmptyFromARestartOn) {
  BuildPile();
  Board().ClearDiskFruits();
  Scene::Load(Scene::ActiveName());
  Pin(0, {});
  Quit();
  Launch();
  EXPECT_THAT(Kinds(), IsEmpty());
}

TEST_F(SavedBoard, AnUnreadableOneStartsAnEmptyBoard) {
  // The last text is a valid array without a single usable record; the others are broken or no
  // array at all.
  for (const char* text : {"[{", "{}", "7", "null", "\xff\xfe", "[1,null,[],\"x\"]"}) {
    LaunchWith(text);
    EXPECT_THAT(Kinds(), IsEmpty()) << text;
    Quit();
  }
}

TEST_F(SavedBoard, BadRecordsAreSkippedAndTheOthersKept) {
  // Only the first and last records count. Kind 10 is the durian, which is never restored, and
  // 4294967298 is 2^32 + 2, which would pass as a 2 if cut to 32 bits. 1e39 is beyond the range of
  // a float, and the last three rejected positions lie outside the crate. The record of kind 9
  // shows that a missing id and missing brackets do no harm.
  LaunchWith(R"x([
    {"fruitType":1,"id":1,"position":"(-1.0, 3.6, 0.0)"},
    {"fruitType":10,"position":"(0, 0, 0)"}, {"fruitType":-1,"position":"(0, 0, 0)"},
    {"fruitType":4294967298,"position":"(0, 0, 0)"}, {"fruitType":"2","position":"(0, 0, 0)"},
    {"position":"(0, 0, 0)"}, {"fruitType":2}, {"fruitType":2,"position":5},
    {"fruitType":2,"position":"(0, 0)"}, {"fruitType":2,"position":"(nan, 0, 0)"},
    {"fruitType":2,"position":"(1e39, 0, 0)"}, {"fruitType":2,"position":"(3.0, 0, 0)"},
    {"fruitType":2,"position":"(0, 4.0, 0)"}, {"fruitType":2,"position":"(0, -40, 0)"},
    {"fruitType":9,"position":"1,2.7,0"}])x");
  EXPECT_THAT(Kinds(), ElementsAre(1, 9));
}

}  // namespace
}  // namespace kalvora
