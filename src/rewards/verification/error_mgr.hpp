// Answers the server's refusal of a reward or an ad report. The code in its error envelope asks for
// a verification (1029), or tells of the daily limit (1030) or of abnormal activity (1031 to 1033).
#pragma once

#include <string>

#include "core/singleton.hpp"

namespace kalvora {

class ErrorMgr final : public SceneSingleton<ErrorMgr> {
 public:
  // Ignores anything but an error envelope with one of those codes.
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

  // For developers: acts as if the server had answered with that code.
  void DevSendErroCode(int code);

 private:
  void OnCreated() override;
  void Update() override;

  void OnAdShowReportEnd(const std::string& json) { OpenPanel(json); }
  void OnAdClickReportEnd(const std::string& json) { OpenPanel(json); }
};

}  // namespace kalvora
