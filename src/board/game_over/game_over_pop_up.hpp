// The end of a round. With the cash economy on, it first offers for five seconds to revive by a
// video, which bursts the top of the pile. Otherwise it shows the result, and closing it starts a
// new round.
#pragma once

#include "engine/base/callback.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;

namespace PopUpUI {

class GameOverPopUp final : public PopUpOf<GameOverPopUp> {
 public:
  // The callback ends the round; it does not run after a revive.
  static GameOverPopUp* Show(Action _callback);

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Routine RestartTime();
  void GameoverSetting();
  void OnScoreChanged(const int& score);
  void ShowState(bool isResult);
  void OnRestartButton();
  void OnRevive();

  Action s_callback;
  int timeCount = 5;      // Seconds left to revive.
  bool m_resart = false;  // A revive has been granted.

  Ref<Button> m_RestartGameButton;  // Revives during the countdown, and restarts after it.
  Ref<Node> btnRestart;             // Its look during the countdown,
  Ref<Node> btnNor;                 // and after it.
  Ref<Button> m_CloseGameButton;
  Ref<Text> TimeCountText;
  Ref<Node> bg;  // The caption of the score.
  Ref<Text> LocalScoreText;
  Ref<Text> HighestScoreText;
  Ref<Text> LocalText;  // The durian count.
};

}  // namespace PopUpUI
}  // namespace kalvora
