// The server may put a percentage on top of its rewards, or count down to when it will. This shows
// either on the reward popup and tells the host: of the bonus once a day, of the countdown always.
#pragma once

#include "core/singleton.hpp"

namespace kalvora {

class AdditionPanel;
class RewardItem;
class Text;

class AdditionMgr final : public SceneSingleton<AdditionMgr> {
 public:
  static bool& isUse();

  // For every offer that the reward popup shows.
  static void UpdateUI(AdditionPanel& panel, const RewardItem& reward);

  static bool IsShowAdditon(const RewardItem& reward);
  // For an offer of which IsShowAdditon is true.
  static void SetValueStr(const RewardItem& reward, Text& text);

 private:
  static void HnadleAdditionSDK(const RewardItem& reward);
};

}  // namespace kalvora
