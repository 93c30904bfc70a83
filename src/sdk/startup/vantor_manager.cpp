#include "sdk/startup/vantor_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/analytics/ad_event_json.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// The log is on in every build: the operator's switch only announces it.
void StartLog() {
  const bool announce = VantorUtils::On(StaticOnlineParams::LOGSwitch);
  LogTool::Init(true);
  if (announce) LogTool::DebugLog("The engine's log and the SDK's are on");
}

void ReportFirstEvents() {
  VantorAnalyticsManager::DesignEvent("Basic", "Pre_start", "Pre_start");
  FinderAndReyunEvent& analytics = FinderAndReyunEvent::Ins();
  analytics.AppFunShow("MainPage");
  analytics.AppOperation("PlayGame", "MainPage", "Enter", "", "", "App_Operation");
}

}  // namespace

void VantorManager::OnCreate() {
  Log::Info("Vantor manager init");
  StartLog();
  // Both make their nodes, which must be there before the host has anything to report.
  VantorAnalyticsManager::Instance();
  AdEventJson::Ins();
  VantorAdManager::Instance().Init();
  ReportFirstEvents();
  node().KeepAcrossScenes();
}

}  // namespace kalvora
