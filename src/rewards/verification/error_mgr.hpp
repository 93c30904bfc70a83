// Answers the server's refusal of a reward or an ad report. The code in its error envelope asks for
// a verification, or tells of the daily limit or of abnormal activity.
#pragma once

#include <string>

#include "core/singleton.hpp"

namespace kalvora {

class ErrorMgr final : public SceneSingleton<ErrorMgr> {
 public:
  static constexpr int kVerificationNeeded = 1029;
  static constexpr int kDailyLimit = 1030;
  static constexpr int kFirstAbnormal = 1031;
  static constexpr int kLastAbnormal = 1033;

  // Ignores anything but an error envelope with one of these codes.
  static void OpenPanel(const std::string& json);

  static void OpenPanle_1029();
  static void OpenPanel_Limit_1030();
  static void OpenPanel_Warn_1031();
  // A verification has failed: once, and for good.
  static void OpenPanel_1029Fail_Time1();
  static void OpenPanel_1029Fail_Time2();

  // Whether the abnormal-activity or the come-back-tomorrow popup is open. No reward is offered
  // and no verification starts meanwhile.
  static bool IsBlockingPopupOpen();

  // For developers: an error envelope with that code, and acting as if the server had sent it.
  static std::string SampleError(int code = kVerificationNeeded);
  void DevSendErroCode(int code);

 private:
  void OnCreated() override;
  void Update() override;

  void OnAdShowReportEnd(const std::string& json) { OpenPanel(json); }
  void OnAdClickReportEnd(const std::string& json) { OpenPanel(json); }
};

}  // namespace kalvora
