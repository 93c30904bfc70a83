/*
 * Copies what a driver needs out of the game's singletons into plain values, and puts fruits on
 * the board once their kind and place have been checked. A BoardState is a snapshot: it does not
 * follow the game, so callers read a new one after each step.
 */
#include "drive/board_state.hpp"

#include <stdexcept>

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/game_data_manager.hpp"
#include "engine/storage/prefs.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

// Generous, but within what the physics can work with.
constexpr Rect kPlaceable{{-100, -100}, {200, 200}};

FruitState StateOf(const Fruit& fruit) {
  return {KindNumber(fruit.FruitType()), fruit.Position(), fruit.Radius()};
}

}  // namespace

BoardState ReadBoardState() {
  const GameManager& game = GameManager::Instance();
  const FruitManager& board = *game.m_FruitManager;
  BoardState state;
  state.popups = PopManager::Ins().popName();
  state.paused = board.IsPaused();
  state.warning = game.IsWarningLineShown();
  state.score = GameDataManager::Instance().score.value();
  if (const Fruit* held = board.HeldFruit()) state.held = StateOf(*held);
  // Empty places in the list and fruits not yet released are passed over.
  for (const Fruit* fruit : board.m_FruitList) {
    if (fruit && fruit->M_fall()) state.fruits.push_back(StateOf(*fruit));
  }
  return state;
}

void SkipGuide() { Prefs::SetInt("kalvorafirstPrefabricatedFruitGuide", 0); }

void PlaceFruit(int kind, Vec2 position) {
  // Checked before the cast below, which would turn any number into a FruitSeriesType without
  // complaint.
  if (kind < 0 || kind >= kFruitKindCount) throw std::runtime_error("a kind is from 0 to 10");
  if (!kPlaceable.Contains(position)) throw std::runtime_error("that is far off the board");
  const GameManager& game = GameManager::Instance();
  // This is null while a new board is still waiting for its first frame.
  if (!game.m_MainUIManager) throw std::runtime_error("the new board starts with the next frame");
  game.m_FruitManager->PlaceFruit(static_cast<FruitSeriesType>(kind), position);
}

}  // namespace kalvora
