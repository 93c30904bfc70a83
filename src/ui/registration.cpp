/*
 * Announces the interface's component classes, so that templates can use them, and four popups to
 * PopManager. Plain components go through RegisterComponents. Popups go through
 * PopManager::Register, which registers the class as a component too and files its static Show
 * under a PopType, so that a request by kind can open it.
 */
#include "ui/registration.hpp"

#include "ui/audio/audio_manager.hpp"
#include "ui/audio/vibration_controller.hpp"
#include "ui/loading/loading_animation.hpp"
#include "ui/loading/loading_pop_up.hpp"
#include "ui/loading/pop_ad_loading_view.hpp"
#include "ui/loading/pop_loading_view.hpp"
#include "ui/main_screen/main_ui_manager.hpp"
#include "ui/main_screen/ui_mgr.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/settings/exit_sure.hpp"
#include "ui/settings/link_buttons.hpp"
#include "ui/settings/setting_pop_up_view.hpp"
#include "ui/texts/draw_rect.hpp"
#include "ui/texts/hyperlink_text_support.hpp"
#include "ui/texts/hyperlink_text_yellow.hpp"
#include "ui/texts/text_expand.hpp"
#include "ui/texts/under_line_text.hpp"
#include "ui/toasts/cpt_toast.hpp"
#include "ui/toasts/notify_mgr.hpp"
#include "ui/toasts/toast_mgr.hpp"
#include "ui/widgets/registration.hpp"

namespace kalvora {

void RegisterUi() {
  RegisterComponents<HyperlinkText_Support, HyperlinkText_Yellow>();
  RegisterComponents<DrawRect, UnderLineText, TextExpand>();
  RegisterWidgets();
  RegisterComponents<MainUIManager, UIMgr, ModuleMgr>();
  RegisterComponents<ToastMgr, NotifyMgr, W::CptToast>();
  RegisterComponents<AudioManager, VibrationController>();
  RegisterComponents<LoadingAnimation, PopUpUI::PopADLoadingView>();
  RegisterComponents<PrivacyPolicyButton, FeedbackButton, FollowUsButton>();
  // This form reads the number and types of the arguments from the class's own Show.
  // ExitSure::Show() has no parameters, for example, so its kind is filed with an argument count
  // of 0.
  PopManager::Register<PopUpUI::LoadingPopUp>(PopType::LoadingPopUp);
  PopManager::Register<PopUpUI::PopLoadingView>(PopType::PopLoadingView);
  PopManager::Register<PopUpUI::SettingPopUPView>(PopType::SettingPopUPView);
  PopManager::Register<PopUpUI::ExitSure>(PopType::ExitSure);
}

}  // namespace kalvora
