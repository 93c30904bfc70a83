/*
 * Forwards design events to VantorSDKAdapter and passes ad revenue and milestones to the current
 * Attribution service. InitAttribution starts that service and gives it a callback; a change of
 * attribution then comes back as a record, is written as JSON and goes to the same adapter. Events
 * that count only once are remembered by keys in CryptoPrefs, which design events and milestones
 * share.
 */
#include "sdk/analytics/vantor_analytics_manager.hpp"

#include "core/crypto_prefs.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/ads/vantor_sdk_adapter.hpp"
#include "sdk/analytics/attribution.hpp"
#include "sdk/analytics/event_values.hpp"
#include "sdk/log_tool.hpp"

namespace kalvora {
namespace {

// The one back end that design events go to.
constexpr std::string_view kLogType = "VantorSdk";

struct Registration {
  Ref<VantorAnalyticsManager> manager;
};

// True once for each key.
bool MarkFirst(const std::string& key) {
  // The key's presence decides, not its value. The first call stores it, so each later call with
  // the same key gives false.
  if (CryptoPrefs::HasKey(key)) return false;
  CryptoPrefs::SetInt(key, 1);
  return true;
}

}  // namespace

VantorAnalyticsManager& VantorAnalyticsManager::Instance() {
  Ref<VantorAnalyticsManager>& manager = AppState<Registration>().manager;
  if (manager) return *manager;

  manager = Scene::FindFirst<VantorAnalyticsManager>();
  // A manager found in the scene is adopted in spite of the warning. Only when there is none is a
  // node made for it.
  if (manager) {
    Log::Warning(
        "A VantorAnalyticsManager object already exists in this scene - you should never have "
        "more than one per scene!");
  } else {
    manager = &Node::Create("VantorAnalyticsManager").Add<VantorAnalyticsManager>();
  }
  // Applies to a found manager as well as to a new one, so the reference kept in the app's state
  // outlasts a change of scene.
  manager->node().KeepAcrossScenes();
  return *manager;
}

void VantorAnalyticsManager::DesignEvent(std::string_view sort, std::string_view type,
                                         std::string_view position, bool onlyFirst,
                                         std::string_view extra) {
  // This text is also the key for `onlyFirst`, so "Shop:Click:Main" and "Shop:Click:Main:2" each
  // have a first time of their own.
  const std::string event = GetString(sort, type, position, extra);
  // MarkFirst has a side effect and runs only if `onlyFirst` is set. An event sent without it
  // leaves no key, so a later call with it still counts as the first.
  if (onlyFirst && !MarkFirst(event)) {
    LogTool::DebugLog(event + "  not first");
    return;
  }
  LogTool::DebugLog(fmt::format(" _logType = {} {}", kLogType, event));
  // The first three parts are required, and an event that lacks one is logged but not forwarded.
  // `extra` may be empty, in which case GetString also drops its colon.
  if (sort.empty() || type.empty() || position.empty()) {
    LogTool::Error(fmt::format("Error sort={} type={} position={}", sort, type, position));
    return;
  }
  VantorEventLog(sort, type, position, extra);
}

void VantorAnalyticsManager::VantorEventLog(std::string_view sort, std::string_view type,
                                            std::string_view position, std::string_view extra) {
  VantorSDKAdapter::Instance().VantorEventLog(sort, type, position, extra);
}

std::string VantorAnalyticsManager::GetString(std::string_view sort, std::string_view type,
                                              std::string_view position, std::string_view extra) {
  if (extra.empty()) return fmt::format("{}:{}:{}", sort, type, position);
  return fmt::format("{}:{}:{}:{}", sort, type, position, extra);
}

void VantorAnalyticsManager::InitAttribution() {
  // Start reaches only the service that is current at this moment, so a platform has to install
  // its own before this call.
  Attribution::Current().Start({
      .appToken = "",
      .production = true,
      .needsCost = true,
      .log = {AppOwner(), [](const std::string& line) { LogTool::DebugLog(line); }},
      .onAttributionChanged = {AppOwner(), &AttributionChangedCallback},
  });
}

void VantorAnalyticsManager::DesignEvent_ECPM(double ecpm, std::string_view currency,
                                              std::string_view eventToken) {
  LogTool::DebugLog(fmt::format("ecpm:{} currency:{} eventToken:{}", ecpm, currency, eventToken));
  // Unlike AttributionLogEventToken, this does not look at the token: revenue is tracked with or
  // without one.
  Attribution::Current().Track(
      {std::string(eventToken), AttributionEvent::Revenue{ecpm, std::string(currency)}});
}

void VantorAnalyticsManager::AttributionLogEventToken(std::string_view eventToken, bool onlyFirst) {
  // Tested before MarkFirst, so an empty token never stores a key.
  if (eventToken.empty()) return;
  const std::string token(eventToken);
  // The prefix keeps a token's key apart from the keys of design events, which lie in the same
  // store.
  if (onlyFirst && !MarkFirst("AttributionLogEventToken_" + token)) {
    LogTool::DebugLog("not first");
    return;
  }
  Attribution::Current().Track({token, std::nullopt});
  LogTool::DebugLog("eventToken:" + token);
}

void VantorAnalyticsManager::AttributionChangedCallback(
    const VantorAttributionRecord& attribution) {
  LogTool::DebugLog("The attribution has changed");
  // Each field is written even when it is empty, so the adapter gets the same seven keys in the
  // same order every time.
  const EventValues record{
      {"trackerToken", attribution.trackerToken}, {"adgroup", attribution.adgroup},
      {"creative", attribution.creative},         {"adid", attribution.adid},
      {"clickLabel", attribution.clickLabel},     {"network", attribution.network},
      {"trackerName", attribution.trackerName},
  };
  ReceiveAttributionData(record.Json());
}

void VantorAnalyticsManager::ReceiveAttributionData(const std::string& json) {
  VantorSDKAdapter::Instance().ReceiveAttributionData(json);
}

}  // namespace kalvora
