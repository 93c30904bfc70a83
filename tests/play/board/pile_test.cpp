// Whole rounds, played by the bot.
#include "support/board_test.hpp"

namespace kalvora {
namespace {

class Pile : public BoardTest {
 protected:
  static constexpr float kUnseen = 0.025f;  // Under five pixels of the canvas.

  // Lets the pile come to rest, and checks that it is still, whole and inside the crate.
  void ExpectSoundPile() {
    // Twelve seconds let the pile settle, and the two readings 0.1 seconds apart then show whether
    // it still moves. Both lists must keep the same length and order, because fruits are compared
    // by index.
    game().Step(12);
    const std::vector<FruitState> before = ReadBoardState().fruits;
    game().Step(0.1);
    const std::vector<FruitState> pile = ReadBoardState().fruits;
    // Guards against a pile so small that the checks below would prove little.
    ASSERT_GT(pile.size(), 5);
    ASSERT_EQ(pile.size(), before.size());
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const auto& [kind, position, radius] = pile[i];
      EXPECT_LT(Distance(position, before[i].position), 0.005);
      // The crate is centred on x = 0, and the floor has the greatest y.
      EXPECT_LT(std::abs(position.x) + radius, kWallX + kUnseen);
      EXPECT_LT(position.y + radius, kFloorY + kUnseen);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_GT(Distance(position, pile[j].position), radius + pile[j].radius - kUnseen);
      }
    }
  }

  std::vector<std::tuple<int, float, float>> PlayAMinute(std::uint64_t seed) {
    // A folder of its own keeps one run from finding the board that another saved. It is declared
    // first and Quit comes before the return, so the game is closed before the folder goes.
    const TemporaryFolder data;
    options.dataFolder = data.path();
    options.seed = seed;
    StartWithoutRewards();
    Bot(game(), Bot::Style::random).Play(60);
    std::vector<std::tuple<int, float, float>> pile;
    for (const FruitState& fruit : ReadBoardState().fruits) {
      pile.emplace_back(fruit.kind, fruit.position.x, fruit.position.y);
    }
    Quit();
    return pile;
  }
};

TEST_F(Pile, TheSameSeedAndInputGiveTheSameBoard) {
  const auto first = PlayAMinute(7);
  // Compares the floats exactly: a single random number or physics step out of order would make
  // the piles differ.
  EXPECT_EQ(PlayAMinute(7), first);
  EXPECT_NE(PlayAMinute(8), first);
}

TEST_F(Pile, RestsWithoutOverlapsAlsoAfterATierHasGrownIt) {
  StartWithoutRewards();
  Bot(game(), Bot::Style::random).Play(70);
  ExpectSoundPile();

  const float heldRadius = ReadBoardState().held->radius;
  // Enough durians to raise the tier, which enlarges the fruits already lying and the held one
  // too. The pile then has to push itself apart before it is sound again.
  Hub().maxFruitNumber.SetValue(1000);
  EXPECT_GT(Hub().GetFruitScale(), 1);
  EXPECT_FLOAT_EQ(ReadBoardState().held->radius, heldRadius * Hub().GetFruitScale());
  ExpectSoundPile();
}

TEST_F(Pile, RandomDropsEndTheRoundWithinMinutes) {
  StartWithoutRewards();
  const int drops = Bot(game(), Bot::Style::random).Play(20 * 60);
  EXPECT_THAT(Popups(), testing::ElementsAre("GameOverPopUp"));
  EXPECT_GT(drops, 60);
}

}  // namespace
}  // namespace kalvora
