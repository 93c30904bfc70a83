// Offers the supplementary combo gift, a video for coins, by two rules: after every combo outside a
// short cool-down, and after a merge when enough time and enough merges have gone by without one.
#pragma once

#include "core/singleton.hpp"

namespace kalvora {

class SupplementComboMgr final : public SceneSingleton<SupplementComboMgr> {
 public:
  static bool& isUse();
  // `isUse`, and the cash economy is shown.
  static bool IsUse();
  // The combo rule is pausing.
  static bool isInCD();

  // Puts the data hub's merge-reward interval back to the operator's.
  void RefreshGamedataMgrTimer();
  // When a gift's popup has closed: both rules begin to wait anew.
  void RestartTimer();
  // Starts the cool-down.
  void StartTimer();
  // Starts it only if a gift has cut its timer short, which would otherwise leave it on for good.
  void ResumeCoolDown();
  void CancelTimer_CloseWindow();
  // Forgets the counted merges and cancels the cool-down's timer.
  void ResetCount();

 private:
  void Start() override;
  Routine StartAtEndOfFrame();

  void OnLoadFinsh();
  void OnCompounded();
  void OnFlowerHide();

  int compoundedTimes = 0;  // Merge events since the last gift.
};

}  // namespace kalvora
