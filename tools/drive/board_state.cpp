#include "drive/board_state.hpp"

#include <stdexcept>

#include "ui/popups/pop_manager.hpp"

namespace kalvora {

BoardState ReadBoardState() {
  // UNCONNECTED: the board's fields, from GameManager and the data hub
  return {.popups = PopManager::Ins().popName()};
}

void PlaceFruit(int, Vec2) {
  // UNCONNECTED: FruitManager makes the fruit
  throw std::runtime_error("there is no board");
}

}  // namespace kalvora
