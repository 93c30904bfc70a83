/*
 * These steps put fruits straight onto the live board and then run the game's own frames until a
 * visible result appears, such as a higher score or an open popup. Merge and Lose both wait
 * through SecondsUntil, so a result that never comes fails the test instead of hanging it.
 */
#include "support/board_test.hpp"

#include "board/game_manager.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"

namespace kalvora {

void BoardTest::StartWithoutRewards() {
  // Has to precede StartPlaying, which builds the driver from `options`.
  options.dev.emplace_back("forceCloseEarn=true");
  StartPlaying();
}

FruitManager& BoardTest::Board() { return *GameManager::Instance().m_FruitManager; }

std::vector<int> BoardTest::Kinds() {
  std::vector<int> kinds;
  for (const FruitState& fruit : ReadBoardState().fruits) kinds.push_back(fruit.kind);
  return kinds;
}

Fruit& BoardTest::Pin(int kind, Vec2 position) {
  Fruit& fruit = Board().PlaceFruit(static_cast<FruitSeriesType>(kind), position);
  fruit.OnFreeze();
  return fruit;
}

void BoardTest::PlacePair(int kind, float x) {
  // The centres end up 1.98 radii apart, a slight overlap: at radius 0.43 that is 0.8514 against a
  // touching distance of 0.86.
  for (const float side : {-0.99f, 0.99f}) {
    Fruit& fruit = Board().PlaceFruit(static_cast<FruitSeriesType>(kind), {});
    fruit.transform().SetPosition({x + side * fruit.Radius(), kFloorY - fruit.Radius()});
  }
}

void BoardTest::Merge(int kind, float x) {
  const int score = Hub().score.value();
  PlacePair(kind, x);
  SecondsUntil([&] { return Hub().score.value() > score; });
}

void BoardTest::ClearPile() {
  // Loops over a copy, so that destroying fruits cannot disturb the iteration.
  const std::vector<Ref<Fruit>> fruits(Board().m_FruitList.begin(), Board().m_FruitList.end());
  for (Fruit* fruit : fruits) {
    if (fruit->M_fall()) Board().DestroyFruit(*fruit);
  }
}

void BoardTest::Lose() {
  Pin(4, {1.5f, kLineY});
  SecondsUntil([] { return IsShown("GameOverPopUp"); });
}

double BoardTest::SecondsUntil(const std::function<bool()>& condition, double limit) {
  const double start = Time::Now();
  while (!condition()) {
    // Tested after the condition, so one that already holds gives 0 without running a frame.
    if (Time::Now() - start > limit) {
      ADD_FAILURE() << "still waiting after " << limit << " s";
      break;
    }
    game().StepFrames();
  }
  return Time::Now() - start;
}

}  // namespace kalvora
