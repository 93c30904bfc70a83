/*
 * Decides whether the red marker shows by comparing the operator's online number with the one
 * saved at the last click. The manager keeps the answer between calls. A click opens the home
 * page, reports itself, clears the marker and saves the number of that moment.
 */
#include "sdk/views/more_games.hpp"

#include "engine/storage/prefs.hpp"
#include "engine/templates/binder.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// The operator's number at the player's last click.
constexpr char kSeenKey[] = "GMS_FLAG";

int OnlineNumber() {
  return VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::GET_MOREGAMES);
}

}  // namespace

bool MoreGameManager::BoolRedPodShow() {
  if (!std::exchange(initFlg, true)) InitRedpot();
  return showFlg;
}

void MoreGameManager::InitRedpot() {
  const int online = OnlineNumber();
  const int seen = Prefs::GetInt(kSeenKey);
  // With 3 saved, an online 4 shows the marker, while 3 or less does not.
  showFlg = online > seen;
  LogTool::DebugLog(
      fmt::format("{} Red  GMG_Flg  {} {}", showFlg ? "Show" : "Close", online, seen));
}

void MoreGameManager::OnClick(Node& red) {
  VantorUtils::OpenVantorURL();
  RedClick();
  red.SetActive(BoolRedPodShow());
}

void MoreGameManager::RedClick() {
  // Must come before showFlg is cleared, because the last argument tells a click on a marked
  // button from one without the marker.
  VantorAnalyticsManager::DesignEvent("Behavior", "getmoreskin_click",
                                      showFlg ? "red" : "initiative");
  showFlg = false;
  Prefs::SetInt(kSeenKey, OnlineNumber());
}

void MoreGameButton::Bind(Binder& binder) { binder.Link("red", red); }

void MoreGameButton::OnEnable() {
  node().SetActive(false);
  red->SetActive(MoreGameManager::Ins().BoolRedPodShow());
}

void MoreGameButton::OnClick() { MoreGameManager::Ins().OnClick(*red); }

}  // namespace kalvora
