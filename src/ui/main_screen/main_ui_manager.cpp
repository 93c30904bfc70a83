/*
 * Mirrors values of the data hub on the main screen. Start subscribes to them and then runs two of
 * the handlers once, so that values set earlier show as well. The score and the durian count share
 * a handler that rewrites both texts. When loadFinish turns 1, enterMainPage is called first and
 * OnLoadFinsh is raised after it.
 */
#include "ui/main_screen/main_ui_manager.hpp"

#include "core/game_data_manager.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void MainUIManager::Bind(Binder& binder) {
  binder.Link("header", header);
  binder.Link("footer", footer);
  binder.Link("footerContent", footerContent);
  binder.Link("durian", durian);
  binder.Link("progressTrans", progressTrans);
  binder.Link("tutorialCan", tutorialCan);
  binder.Link("scoreText", scoreText);
  binder.Link("maxFruitNumberText", maxFruitNumberText);
  binder.Link("settingBtn", settingBtn);
  binder.LinkOptional("tutorial", tutorial);
  binder.LinkOptional("m_ExchangeMainUI", m_ExchangeMainUI);
  binder.LinkOptional("devPanel", devPanel);
}

void MainUIManager::Start() {
  GameDataManager& hub = GameDataManager::Instance();
  hub.score.OnValueChanged.Subscribe(this, &MainUIManager::OnValueChanged);
  hub.maxFruitNumber.OnValueChanged.Subscribe(this, &MainUIManager::OnValueChanged);
  hub.OnlineEarningSwitch.OnValueChanged.Subscribe(this, &MainUIManager::OnValueChangedBool);
  hub.loadFinish.OnValueChanged.Subscribe(this, &MainUIManager::LoadFinshOnChanged);
  settingBtn->onClick.Subscribe(this, &MainUIManager::SettingButtonOnClick);
  // LoadFinshOnChanged gets no such first call: a loadFinish that is already 1 when this screen
  // starts raises nothing.
  OnValueChanged();
  OnValueChangedBool();
}

void MainUIManager::OnValueChanged() {
  if (!scoreText) return Log::Error("scoreText==null");
  const GameDataManager& hub = GameDataManager::Instance();
  scoreText->SetText(std::to_string(hub.score.value()));
  maxFruitNumberText->SetText(std::to_string(hub.maxFruitNumber.value()));
}

void MainUIManager::OnValueChangedBool() {
  // Works once for each instance. Turning the switch off later does not hide the canvas, and
  // turning it on again does not activate it a second time.
  if (isShowedTutorial || !GameDataManager::Instance().OnlineEarningSwitch.value()) return;
  tutorialCan->SetActive(true);
  isShowedTutorial = true;
}

void MainUIManager::LoadFinshOnChanged(int value) {
  // The loading screen also sets 0, when it is created.
  if (value != 1) return;
  VantorCurrentcyAdSingle().enterMainPage();
  OnLoadFinsh();
}

void MainUIManager::SettingButtonOnClick() { PopManager::Ins().Show(PopType::SettingPopUPView); }

}  // namespace kalvora
