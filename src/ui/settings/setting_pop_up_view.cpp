/*
 * Runs the settings popup, from wiring its buttons and switches to closing it or restarting the
 * round. Bind fills the links that OnCreate then subscribes to. The switches keep no copy of their
 * state here: they start from what the audio and vibration classes report, and each change goes
 * straight back to those.
 */
#include "ui/settings/setting_pop_up_view.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/audio/audio_manager.hpp"
#include "ui/audio/vibration_controller.hpp"
#include "ui/ports.hpp"

namespace kalvora::PopUpUI {

void SettingPopUPView::OnClose() {
  PopUp::OnClose();
  // Pairs with ShowNativeAd in OnCreate. The close button and the replay button both come through
  // here, so either one takes the ad down.
  AdMgr::Ins()->HideNativeAd();
}

void SettingPopUPView::Bind(Binder& binder) {
  binder.Link("m_CloseGameButton", m_CloseGameButton);
  binder.Link("ShockToggle", ShockToggle);
  binder.Link("ShockClose", ShockClose);
  binder.Link("MusicToggle", MusicToggle);
  binder.Link("MusicClose", MusicClose);
  binder.Link("m_preButton", m_preButton);
  binder.Link("m_userButton", m_userButton);
  binder.Link("m_slotsButton", m_slotsButton);
  binder.Link("m_replayBtn", m_replayBtn);
}

void SettingPopUPView::OnCreate() {
  // Goes first: it sets `instance` and enters the popup in the manager's books.
  PopUpOf::OnCreate();
  m_CloseGameButton->onClick.Subscribe(this, &SettingPopUPView::OnClose);
  m_preButton->onClick.Subscribe(this, &SettingPopUPView::PreOnClick);
  m_userButton->onClick.Subscribe(this, &SettingPopUPView::UserOnClick);
  m_slotsButton->onClick.Subscribe(this, &SettingPopUPView::SlotsOnClick);
  m_replayBtn->onClick.Subscribe(this, &SettingPopUPView::OnReplayButton);
  SetUpSwitches();
  AdMgr::Ins()->ShowNativeAd();
}

void SettingPopUPView::SetUpSwitches() {
  const bool haptics = VibrationController::VibrationsEnabled();
  const bool sound = AudioManager::AudioListeneropen();
  // The switches are set before the handlers subscribe, so setting them cannot call the handlers.
  // The two direct calls below then run each handler once, which brings marks, haptics and music
  // in line with the stored values even where a switch already stood right.
  ShockToggle->SetOn(haptics);
  MusicToggle->SetOn(sound);
  ShockToggle->onValueChanged.Subscribe(this, &SettingPopUPView::ShockOnChanged);
  MusicToggle->onValueChanged.Subscribe(this, &SettingPopUPView::MusicOnChanged);
  ShockOnChanged(haptics);
  MusicOnChanged(sound);
  Log::Info("ShockToggle {}", haptics);
  Log::Info("AudioListeneropen {}", sound);
}

void SettingPopUPView::ShockOnChanged(bool value) {
  ShockClose->SetActive(!value);
  Log::Info("ShockOnChanged:{}", value);
  VibrationController::toggleVibrations(value);
}

void SettingPopUPView::MusicOnChanged(bool value) {
  MusicClose->SetActive(!value);
  Log::Info("MusicOnChanged:{}", value);
  AudioManager& audio = AudioManager::Instance();
  value ? audio.StartMusic() : audio.StopMusic();
}

void SettingPopUPView::PreOnClick() { VantorUtils::OpenPrivacyURL(); }

void SettingPopUPView::UserOnClick() { VantorUtils::OpenServiceURL(); }

void SettingPopUPView::SlotsOnClick() { OpenExchangeRules(); }

void SettingPopUPView::OnReplayButton() {
  // Closing first takes the popup out of the books and hides the ad before the scene goes. The
  // saved round must be cleared before the load, or the scene would come back with it. Nothing
  // after OnClose may use the popup's links, which read null by then.
  OnClose();
  ClearSavedBoard();
  Scene::Load(Scene::ActiveName());
}

}  // namespace kalvora::PopUpUI
