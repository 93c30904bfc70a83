// The guide keeps offers and levels away while it runs. However it ends, they must come back.
#pragma once

#include "board/ports.hpp"
#include "core/game_data_manager.hpp"

namespace kalvora {

inline void LetRewardsIn() {
  GameDataManager::Instance().isShowReward = true;
  MarkGuideRunning(false);
}

}  // namespace kalvora
