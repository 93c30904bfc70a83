/*
 * Subscribes to the host's debug event once created and polls the keyboard in Update. Both ways
 * end in Show, which does nothing while there is no main UI.
 */
#include "app/dev/dev_panel_mgr.hpp"

#include "board/game_manager.hpp"
#include "core/keybord_mgr.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {

void DevPanelMgr::Show() {
  if (MainUIManager* mainUI = GameManager::Instance().m_MainUIManager) {
    mainUI->devPanel->SetActive(true);
  }
}

void DevPanelMgr::OnEnterDebug(const std::string& json) {
  // Only the exact text "1" opens the panel; anything else is logged.
  if (json != "1") return Log::Error("测试模式给的不是'1'");
  Show();
}

void DevPanelMgr::OnCreated() {
  SceneSingleton::OnCreated();
  AddListener();
}

void DevPanelMgr::AddListener() {
  VantorAdverManager::OnEnterDebug().Subscribe(this, &DevPanelMgr::OnEnterDebug);
}

void DevPanelMgr::Update() {
  if (KeybordMgr::GetKeyDown(Key::B)) Show();
}

}  // namespace kalvora
