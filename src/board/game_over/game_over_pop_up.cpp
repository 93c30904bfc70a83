/*
 * Runs the popup at the end of a round, in up to two states. OnCreate fills in the texts and
 * starts either the countdown with its offer to revive or, with the cash economy off, the result
 * at once. timeCount tells the states apart for the button and the score handler: above 0 the
 * offer stands, at 0 the result shows. On closing, m_resart decides whether the round goes on or
 * the scene is loaded anew.
 */
#include "board/game_over/game_over_pop_up.hpp"

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "board/play_events.hpp"
#include "board/ports.hpp"
#include "core/game_data_manager.hpp"
#include "engine/scene/scene.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char kReviveButton[] = "ResurgenceRewardButton";
constexpr char kRevivePlace[] = "revive";

}  // namespace

GameOverPopUp* GameOverPopUp::Show(Action _callback) {
  return Open("GameOverPanel/GameOverPopUPView",
              [&](GameOverPopUp& popup) { popup.s_callback = std::move(_callback); });
}

void GameOverPopUp::Bind(Binder& binder) {
  binder.Link("m_RestartGameButton", m_RestartGameButton);
  binder.Link("btnRestart", btnRestart);
  binder.Link("btnNor", btnNor);
  binder.Link("m_CloseGameButton", m_CloseGameButton);
  binder.Link("TimeCountText", TimeCountText);
  binder.Link("bg", bg);
  binder.Link("LocalScoreText", LocalScoreText);
  binder.Link("HighestScoreText", HighestScoreText);
  binder.Link("LocalText", LocalText);
}

void GameOverPopUp::OnCreate() {
  PopUpOf::OnCreate();
  m_RestartGameButton->onClick.Subscribe(this, &GameOverPopUp::OnRestartButton);
  m_CloseGameButton->onClick.Subscribe(this, &GameOverPopUp::OnClose);

  GameDataManager& hub = GameDataManager::Instance();
  LocalScoreText->SetText(std::to_string(hub.score.value()));
  hub.score.OnValueChanged.Subscribe(this, &GameOverPopUp::OnScoreChanged);
  LocalText->SetText(LocaleMgr::ggDurian() + std::to_string(ServerDurianCount()));
  ShowState(/*isResult=*/false);
  ReportPlayEvent("App_Fail", "Fail");

  if (hub.OnlineEarningSwitch.value()) {
    StartRoutine(RestartTime());
  } else {
    GameoverSetting();
  }
  FinderAndReyunEvent::Ins().AppFunShow(kReviveButton);
  if (AdMgr* ads = AdMgr::Ins()) ads->ShowNativeAd();
}

// Runs on behind a video, which may still revive when it ends.
Routine GameOverPopUp::RestartTime() {
  // Shows 5, 4, 3, 2 and 1 for a second each, then moves on to the result.
  for (; timeCount > 0; --timeCount) {
    TimeCountText->SetText(std::to_string(timeCount));
    co_await RealSeconds{1};
  }
  GameoverSetting();
}

void GameOverPopUp::GameoverSetting() {
  // Still 5 when the countdown was skipped. Without the reset, the button would offer a revive on
  // the result screen.
  timeCount = 0;
  // Called before ShowState, which reads the best score, so that the result shows the value left
  // by the round's end.
  GameDataManager::Instance().GameOver();
  TimeCountText->SetText(std::to_string(GameDataManager::Instance().score.value()));
  ShowState(/*isResult=*/true);
}

// Groups already queued go on merging behind the popup, so the result follows the score: it shows
// the round's final score, and the best that the round's end records.
void GameOverPopUp::OnScoreChanged(const int& score) {
  LocalScoreText->SetText(std::to_string(score));
  if (timeCount > 0) return;  // The result records the best when it comes.
  Data& best = GameDataManager::Instance().highestScore;
  // With a best of 100, a late merge that lifts the score to 120 raises the best to 120 too, and
  // the text below shows it.
  if (score > best.value()) best.SetValue(score);
  HighestScoreText->SetText(LocaleMgr::ggHighest() + std::to_string(best.value()));
}

void GameOverPopUp::ShowState(bool isResult) {
  const int best = GameDataManager::Instance().highestScore.value();
  HighestScoreText->SetText(LocaleMgr::ggHighest() + std::to_string(best));
  // The two lists are opposites: these nodes show during the offer, those below with the result.
  // The highest score is in neither and stays as it is.
  for (Node* node : {btnRestart.get(), &m_CloseGameButton->node(), &TimeCountText->node()}) {
    node->SetActive(!isResult);
  }
  for (Node* node : {btnNor.get(), bg.get(), &LocalScoreText->node(), &LocalText->node()}) {
    node->SetActive(isResult);
  }
}

void GameOverPopUp::OnRestartButton() {
  GameManager::Instance().RebackOriWaveHight();
  // The close button is hidden on the result, so this button does the closing there.
  if (timeCount <= 0) {
    ReportPlayEvent("App_Restart", "Restart");
    return OnClose();
  }
  FinderAndReyunEvent::Ins().AdEvent(kReviveButton, "", "ResurgenceReward", "Reward");
  // Returns without touching timeCount, so the countdown goes on and the player may try again
  // while it lasts.
  if (AdsBlocked()) return ShowDeviceToast(LocaleMgr::adLoadFailed());
  if (AdMgr* ads = AdMgr::Ins()) {
    ads->ShowRV(kRevivePlace, kRevivePlace, {this, &GameOverPopUp::OnRevive});
  }
}

void GameOverPopUp::OnRevive() {
  // Must be set before OnClose, which would otherwise run the callback and reload the scene,
  // leaving no pile to clear.
  m_resart = true;
  OnClose();
  GameManager::Instance().m_FruitManager->ClearTopOfPile();
}

void GameOverPopUp::OnClose() {
  // The members are still read after this call, so the base's close must not destroy the popup at
  // once.
  PopUpOf::OnClose();
  if (!m_resart) {
    // Ends the round first, so the board has stopped updating before its stored fruits are cleared
    // and the scene is loaded again.
    s_callback();
    Log::Error("重新加载场景        ");
    GameManager::Instance().m_FruitManager->ClearDiskFruits();
    Scene::Load(Scene::ActiveName());
  }
  if (AdMgr* ads = AdMgr::Ins()) ads->HideNativeAd();
}

}  // namespace kalvora::PopUpUI
