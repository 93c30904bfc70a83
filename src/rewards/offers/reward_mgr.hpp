// The state and the settings that all reward sources share. The settings are online parameters,
// read anew at every use.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

class RewardMgr final : public SceneSingleton<RewardMgr> {
 public:
  // The first-play guide runs, so merges count for neither levels nor gifts.
  static bool& isInGuide() { return AppState<State>().isInGuide; }
  // Merges may lead to offers.
  static bool& isUseCompoundReward() { return AppState<State>().isUseCompoundReward; }

  // The coins and the cash that the reward popup showed last, where its next count starts.
  static double& m_maxCoin() { return AppState<State>().m_maxCoin; }
  static double& m_RP_maxCoin() { return AppState<State>().m_RP_maxCoin; }

  // The revenue of the last rewarded video.
  static double& ad_value() { return AppState<State>().ad_value; }
  static std::string& ad_currency() { return AppState<State>().ad_currency; }

  // Rewards are shown as cash, not as coins.
  static bool IsUseNewUI();
  static std::string_view videoPopUpStyle();
  // Coins to a unit of cash; 0 if the parameter is no number.
  static float coin2cash();
  // The reward popup shows the progress to the next cash-out.
  static bool IsShowCardBg();
  // Seconds that the reward popup waits for a video to load.
  static int waitAdTime();

 private:
  struct State {
    bool isInGuide = false;
    bool isUseCompoundReward = true;
    double m_maxCoin = 0;
    double m_RP_maxCoin = 0;
    double ad_value = 0;
    std::string ad_currency;
  };
};

}  // namespace kalvora
