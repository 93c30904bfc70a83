// The round's score, mirrored into the data hub, from which the screens show it.
#pragma once

#include "core/game_data_manager.hpp"

namespace kalvora {

class ScoreManager final : public Object {
 public:
  void Init() { SetScore(0); }

  int Score() const { return m_Score; }
  void SetScore(int score) {
    m_Score = score;
    GameDataManager::Instance().score.SetValue(score);
  }

 private:
  int m_Score = 0;
};

}  // namespace kalvora
