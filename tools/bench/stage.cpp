/*
 * Launches a game, brings its board into a known state for measuring, and words the results.
 * Fruits are placed through the game's own singletons while the driver steps game time, so both
 * ways of filling the crate rely on the launch in the constructor. Pile also moves the crate's
 * borders, and halfWidth_ keeps the new size for whoever must match it.
 */
#include "bench/stage.hpp"

#include <chrono>

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora {
namespace {

constexpr int kFruitsInACrate = 80;
constexpr float kCellSize = 0.7f;  // Holds the largest of the small fruits.

Fruit& PlaceAloof(int kind, Vec2 position) {
  Fruit& fruit = GameManager::Instance().m_FruitManager->PlaceFruit(
      static_cast<FruitSeriesType>(kind), position);
  fruit.Init(nullptr, FruitSpecialType::nomal);
  fruit.Fall();
  fruit.MarkSettled();
  return fruit;
}

}  // namespace

Stage::Stage(std::filesystem::path dataFolder)
    : driver_({.dataFolder = dataFolder.empty() ? folder_.path() : dataFolder}) {
  // Before the launch, so that the loading screen already finds a player who knows the guide.
  SkipGuide();
  driver_.Launch();
  driver_.Step(4);
}

std::vector<Fruit*> Stage::Pile(int count) {
  const float widening = static_cast<float>(count) / kFruitsInACrate;
  halfWidth_ = kCrateHalfWidth * widening;
  Scene::Find("BorderLine_Left")->transform().anchoredPosition.x = -halfWidth_;
  Scene::Find("BorderLine_Right")->transform().anchoredPosition.x = halfWidth_;
  Scene::Find("BorderLine_Down")->transform().localScale.x = widening;

  RandomSource random;
  std::vector<Fruit*> fruits;
  // 80 fruits give 7 columns and 320 give 28. Below 12 fruits there would be none, and the
  // divisions by columns need at least one.
  const int columns = static_cast<int>(2 * halfWidth_ / kCellSize);
  for (int i = 0; i < count; ++i) {
    const Vec2 cell{static_cast<float>(i % columns) + random.Range(0.45f, 0.55f),
                    -0.5f - static_cast<float>(i / columns)};
    // A draw of -1 counts as 0, which favours the smallest kind number.
    const int kind = std::max(random.Range(-1, 3), 0);
    fruits.push_back(&PlaceAloof(kind, Vec2{-halfWidth_, kCrateFloorY} + cell * kCellSize));
  }
  driver_.Step(5);
  return fruits;
}

void Stage::FillCrate() {
  const int kinds[] = {9, 7, 8, 3, 5, 1, 6, 4, 2, 0, 3, 1, 2, 0};
  RandomSource random;
  for (bool left = true; const int kind : kinds) {
    PlaceAloof(kind, {(std::exchange(left, !left) ? -1 : 1) * random.Range(0.6f, 1.3f), -2});
    driver_.Step(1.2);
  }
  driver_.Step(20);
  if (ReadBoardState().paused) throw std::runtime_error("the full crate is not in play");
}

double SteadySeconds() {
  // The launch benchmark subtracts this from the frame probe's CLOCK_MONOTONIC reading, so the two
  // clocks must share an epoch, as they do on Linux.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(benchmark::State& state, double measured, double budget, std::string_view unit) {
  // Being over budget shows in the label alone and does not stop the run. A result equal to the
  // budget is within it.
  state.SetLabel(fmt::format("{:.3g}{} (at most {:g}{}){}", measured, unit, budget, unit,
                             measured > budget ? " OVER BUDGET" : ""));
}

}  // namespace kalvora
