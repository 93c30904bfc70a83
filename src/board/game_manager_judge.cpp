// The end of a round. World y grows down the screen, so the pile rises towards smaller y. A paused
// fruit does not collide and so counts for neither test: every popup resets both timers.
#include <algorithm>

#include "board/fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/game_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

bool HasReached(double timer, float seconds) { return timer + Time::kTolerance >= seconds; }

void LogPopupsInTheWay() {
  for (const std::string& name : PopManager::Ins().popName()) {
    Log::Info("GameManager当前有界面弹出 无法 gameover:界面为：{}", name);
  }
  Log::Info("GameManager当前有界面弹出，无法 gameover");
}

}  // namespace

void GameManager::UpdateJudgeGaveOverAndWarning() {
  if (!IsGameOverWarning()) {
    if (IsWarningLineShown()) m_Warningline->SetActive(false);
    m_WarningTimer = m_OverTimer = 0;
    return;
  }

  m_WarningTimer += Time::Delta();
  if (HasReached(m_WarningTimer, GameConfig::JUDGE_GAME_OVER_WARNING_TIME_LENGHT) &&
      !IsWarningLineShown()) {
    m_Warningline->SetActive(true);
  }

  m_OverTimer = IsJudgeGameOver() ? m_OverTimer + Time::Delta() : 0;
  if (!HasReached(m_OverTimer, GameConfig::JUDGE_GAME_OVER_TIME_LENGHT)) return;
  if (FruitManager::PopUp()) return LogPopupsInTheWay();
  Log::Info("GameManagerOnGameOver();");
  OnGameOver();
}

bool GameManager::IsWarningLineShown() const { return m_Warningline && m_Warningline->IsActive(); }

// Some fruit of the pile lies wholly within the warning distance of the line.
bool GameManager::IsGameOverWarning() const {
  const float line = m_Warningline->transform().Position().y;
  const Fruit* held = m_FruitManager->m_CurFruit;
  return std::ranges::any_of(m_FruitManager->m_FruitList, [&](const Fruit* fruit) {
    return fruit && fruit != held && fruit->IsColliding() &&
           fruit->Position().y + fruit->Radius() - line <
               GameConfig::GAME_OVER_WARNING_LINE_DISTANCE;
  });
}

// Some fruit reaches up to the line.
bool GameManager::IsJudgeGameOver() const {
  const float line = m_Warningline->transform().Position().y;
  return std::ranges::any_of(m_FruitManager->m_FruitList, [&](const Fruit* fruit) {
    return fruit && fruit->IsColliding() && fruit->Position().y - fruit->Radius() <= line;
  });
}

void GameManager::OnGameOver() {
  PopManager::Ins().Show(PopType::GameOverPopUp, {Action(this, &GameManager::SetIsover)});
}

}  // namespace kalvora
