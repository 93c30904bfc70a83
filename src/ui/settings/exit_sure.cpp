#include "ui/settings/exit_sure.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora::PopUpUI {

ExitSure* ExitSure::Show() {
  Log::Info("ExitSure");
  return Open("ExitPanel/ExitSure");
}

void ExitSure::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
}

void ExitSure::OnOK() {
  Log::Info("onclick");
  OnClose();
  VantorUtils::QuitApp();
}

void ExitSure::Bind(Binder& binder) {
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
  binder.Link("stayButton", stayButton);
}

void ExitSure::OnCreate() {
  PopUpOf::OnCreate();
  m_CliamButton->onClick.Subscribe(this, &ExitSure::OnOK);
  m_CloseButton->onClick.Subscribe(this, &ExitSure::OnClose);
  stayButton->onClick.Subscribe(this, &ExitSure::OnClose);
}

// However the popup goes, also with a scene load, the Back key must work again. The ad manager is
// searched for and not asked for, which would make a new one while the App is torn down.
void ExitSure::OnDisable() {
  PopUp::OnDisable();
  if (auto* ads = Scene::FindFirst<VantorAdManager>()) ads->EscapeCountDown = false;
}

}  // namespace kalvora::PopUpUI
