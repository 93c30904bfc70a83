/*
 * Maps the code in a server error to a popup or a verification, and keeps the two blocking popups
 * from standing side by side. Replies to ad reports, failed verifications and the developer keys
 * all end in the same few OpenPanel functions. These close the open offers before a blocking popup
 * is shown.
 */
#include "rewards/verification/error_mgr.hpp"

#include <fmt/core.h>

#include "core/json_helper.hpp"
#include "core/keybord_mgr.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/verification/human_machine_failed.hpp"
#include "rewards/verification/human_machine_failed_tomorrow.hpp"
#include "rewards/verification/server_afs_mgr.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/error_exception.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

constexpr float kTestCoinsShown = 100;

void CloseOffers() {
  PopUpUI::VideoPopUP::SetClose();
  CloseCashOutTip();
}

// It gives way to the other popup, whose verdict is the harder one.
void OpenAbnormal(int type) {
  if (HumanMachineFailed_Tomorrow::instance()) return;
  CloseOffers();
  PopManager::Ins().Show(PopType::HumanMachineFailed, {type});
}

// Closes the milder popup before showing this one. Its OnClose stores window01 and restarts the
// timed box, so closing it afterwards would overwrite the window02 verdict and set the box going
// again.
void OpenTomorrow(int type) {
  CloseOffers();
  HumanMachineFailed::SetClose();
  PopManager::Ins().Show(PopType::HumanMachineFailed_Tomorrow, {type});
}

}  // namespace

void ErrorMgr::OpenPanel(const std::string& json) {
  const auto error = JsonHelper::ToObj<CoinRewardError>(json);
  // Text that is no error envelope gives 0, which matches none of the branches.
  const int code = error ? error->exception_data.code : 0;
  if (code >= kFirstAbnormal && code <= kLastAbnormal) {
    OpenPanel_Warn_1031();
    ServerUserInoMgr::Post("OnCoinReward_1031_1032_1033");
  } else if (code == kDailyLimit) {
    // The popup comes before the request for user info, because it marks the limit as waiting to
    // be reported with the next info.
    OpenPanel_Limit_1030();
    ServerUserInoMgr::Post("OnCoinReward_1030");
  } else if (code == kVerificationNeeded) {
    OpenPanle_1029();
  }
}

void ErrorMgr::OpenPanle_1029() {
  // A blocking popup already carries a verdict, so no new verification is started over it.
  if (!IsBlockingPopupOpen()) ServerAfsMgr::Post();
}

void ErrorMgr::OpenPanel_Limit_1030() { OpenTomorrow(HumanMachineFailed_Tomorrow::kDailyLimit); }

void ErrorMgr::OpenPanel_Warn_1031() { OpenAbnormal(HumanMachineFailed::kServerWarning); }

void ErrorMgr::OpenPanel_1029Fail_Time1() { OpenAbnormal(HumanMachineFailed::kVerificationFailed); }

void ErrorMgr::OpenPanel_1029Fail_Time2() {
  OpenTomorrow(HumanMachineFailed_Tomorrow::kVerificationFailed);
}

bool ErrorMgr::IsBlockingPopupOpen() {
  return HumanMachineFailed::instance() || HumanMachineFailed_Tomorrow::instance();
}

// With a message, which the reply handler needs to tell an error envelope from a network error.
std::string ErrorMgr::SampleError(int code) {
  return fmt::format(
      R"({{"exception_data":{{"message":"need afs auth","code":{}}},"query_duration":10}})", code);
}

void ErrorMgr::DevSendErroCode(int code) { OpenPanel(SampleError(code)); }

// The host's answers to ad show and click reports can carry the same error envelope as a coin
// request, so both go through OpenPanel.
void ErrorMgr::OnCreated() {
  SceneSingleton::OnCreated();
  VantorAdverManager::Event_OnAdShowReportEnd().Subscribe(this, &ErrorMgr::OnAdShowReportEnd);
  VantorAdverManager::Event_OnAdClickReportEnd().Subscribe(this, &ErrorMgr::OnAdClickReportEnd);
}

// Keyboard shortcuts for developers: M plays a sample reward reply, and 1, 2 and 3 act out the
// codes 1031, 1029 and 1030.
void ErrorMgr::Update() {
  if (KeybordMgr::GetKeyDown(Key::M)) {
    RewardMgr::m_maxCoin() = kTestCoinsShown;
    ServerCoinRewardMgr::OnReceive(CompoundTimerBoxMgr::EditorJson());
  }
  if (KeybordMgr::GetKeyDown(Key::Digit1)) DevSendErroCode(kFirstAbnormal);
  if (KeybordMgr::GetKeyDown(Key::Digit2)) DevSendErroCode(kVerificationNeeded);
  if (KeybordMgr::GetKeyDown(Key::Digit3)) DevSendErroCode(kDailyLimit);
}

}  // namespace kalvora
