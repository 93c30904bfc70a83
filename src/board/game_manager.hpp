// Drives the board. On every scene load it builds a fresh set of managers, runs them each frame and
// judges the end of the round: a warning line shows when the pile comes near it, and the game is
// over when the pile has stayed over it for three seconds.
#pragma once

#include <memory>

#include "engine/base/math.hpp"
#include "engine/base/object.hpp"

namespace kalvora {

class AudioManager;
class Component;
class EffectManager;
class FruitManager;
class LineManager;
class MainUIManager;
class Node;
class ScoreManager;
class SpecialFruitManager;

class GameManager final : public Object {
 public:
  GameManager();
  ~GameManager() override;

  static GameManager& Instance();

  // The four moments of the scene's entry component, which also hosts the board's routines.
  void SetUp(Component& host);
  void Start();
  void Update();
  void TearDown();

  FruitManager* M_FruitManager() const { return m_FruitManager.get(); }
  bool GameOver() const { return m_IsGameOVer; }
  // The judge shows the line itself, and never asks the LineManager for it.
  static constexpr bool GameOverWarning() { return false; }
  bool IsWarningLineShown() const;

  // Ends the round for good; the game-over popup's callback.
  void SetIsover();

  // Lowers the warning line into the pile for developers, and puts it back.
  void ForceChangeWaveHight();
  void RebackOriWaveHight();

  // New on every scene load: there from the entry's OnCreate, and running from its Start.
  std::unique_ptr<FruitManager> m_FruitManager;
  // Found in the entry's Start.
  Ref<MainUIManager> m_MainUIManager;

 private:
  void FindSceneObjects();
  void Init(Node& world);

  void UpdateJudgeGaveOverAndWarning();
  bool IsGameOverWarning() const;
  bool IsJudgeGameOver() const;
  void OnGameOver();

  std::unique_ptr<LineManager> m_LineManager;
  std::unique_ptr<EffectManager> m_EffectManager;
  std::unique_ptr<ScoreManager> m_ScoreManager;
  std::unique_ptr<SpecialFruitManager> m_SpecialFruitManager;
  Ref<AudioManager> m_AudioManager;

  Ref<Component> m_Host;
  Ref<Node> m_WorldTrans;
  Ref<Node> m_UITrans;
  Ref<Node> m_Warningline;
  Vec2 oriWarningLinePos;

  bool m_IsGameOVer = false;
  // How long each of the judge's two tests has held without a break, in seconds.
  double m_OverTimer = 0;
  double m_WarningTimer = 0;
};

}  // namespace kalvora
