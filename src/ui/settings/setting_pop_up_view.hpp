// The settings: sound and haptics, the two legal pages, and a fresh start of the round. The native
// ad shows below it while it is open.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Toggle;

namespace PopUpUI {

class SettingPopUPView final : public PopUpOf<SettingPopUPView> {
 public:
  static SettingPopUPView* Show() { return Open("SettingPanel/SettingPopUPView"); }

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void SetUpSwitches();
  void ShockOnChanged(bool value);
  void MusicOnChanged(bool value);
  void PreOnClick();
  void UserOnClick();
  void SlotsOnClick();
  void OnReplayButton();

  Ref<Button> m_CloseGameButton;
  Ref<Toggle> ShockToggle;
  Ref<Node> ShockClose;  // The marks that cross out a switch's picture.
  Ref<Toggle> MusicToggle;
  Ref<Node> MusicClose;
  Ref<Button> m_preButton;
  Ref<Button> m_userButton;
  Ref<Button> m_slotsButton;  // Opens the rules.
  Ref<Button> m_replayBtn;
};

}  // namespace PopUpUI
}  // namespace kalvora
