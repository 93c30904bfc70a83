/*
 * Reads the online parameters behind the shared reward settings and turns them into switches, a
 * style name and numbers.
 */
#include "rewards/offers/reward_mgr.hpp"

#include "engine/base/strings.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {

bool RewardMgr::IsUseNewUI() { return VantorUtils::On(StaticOnlineParams::use_new_ui); }

std::string_view RewardMgr::videoPopUpStyle() { return IsUseNewUI() ? "money" : "coin"; }

float RewardMgr::coin2cash() {
  const std::string text =
      VantorUtils::OnlineParametersStringByAppStart(StaticOnlineParams::coin2cash);
  // CashText divides by this rate, and shows a worth of 0 when it is 0.
  return ParseNumber<float>(text).value_or(0);
}

bool RewardMgr::IsShowCardBg() { return VantorUtils::On(StaticOnlineParams::cardbg); }

int RewardMgr::waitAdTime() {
  return VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::ad_l_t_s);
}

}  // namespace kalvora
