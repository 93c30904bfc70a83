/*
 * Turns the host's messages about shown and clicked ads into analytics calls. OnMessage looks the
 * name up in one table, Report parses the payload, and the row's outcome decides the rest: a click
 * goes out as a click event, while a show first reports its price as revenue and then, for some
 * kinds, sends a show event too. The only state used is a few flags in VantorAdManager, which mark
 * a show as already reported.
 */
#include "sdk/analytics/ad_event_json.hpp"

#include <algorithm>
#include <array>

#include "engine/base/strings.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"

namespace kalvora {
namespace {

enum class Outcome { Revenue, RevenueAndShowEvent, ClickEvent };

struct Handler {
  std::string_view message;
  Outcome outcome;
  // Whether this show has been reported. Kinds without such a flag count every report.
  bool& (*reported)() = nullptr;
  // The event's "Come" and "AdType". Without it they are those of the last ad button.
  const char* label = nullptr;
};

constexpr std::array<Handler, 8> kHandlers{{
    {"VideoOnShow", Outcome::RevenueAndShowEvent, &VantorAdManager::videoShow},
    {"InterstitialOnShow", Outcome::RevenueAndShowEvent, &VantorAdManager::intersShow},
    {"BannerOnShow", Outcome::RevenueAndShowEvent, &VantorAdManager::bannerShow, "Banner"},
    {"SplashOnShow", Outcome::Revenue},
    {"NativeOnShow", Outcome::Revenue},
    {"VideoOnClick", Outcome::ClickEvent},
    {"InterstitialOnClick", Outcome::ClickEvent},
    {"BannerOnClick", Outcome::ClickEvent, nullptr, "Banner"},
}};

FinderAndReyunEvent::AdLabel LabelOf(const Handler& handler) {
  if (!handler.label) return std::nullopt;
  return handler.label;
}

void ReportShow(const Handler& handler, const EventValues& adSource) {
  // A flag that is already set ends the matter here, before the price is even read.
  if (handler.reported && handler.reported()) return;
  const auto price = ParseNumber<double>(adSource.Text("price_int"));
  if (!price) {
    LogTool::Error(fmt::format("{} has no usable price", handler.message));
    return;
  }
  // Set only once the price has been read: a report without a usable one leaves the flag clear, so
  // a later report of the same show can still count.
  if (handler.reported) handler.reported() = true;

  VantorAnalyticsManager::DesignEvent_ECPM(*price, adSource.Text("currency"), "");
  if (handler.outcome == Outcome::RevenueAndShowEvent) {
    FinderAndReyunEvent::Ins().APPAdsShow(adSource, LabelOf(handler), LabelOf(handler));
  }
}

void Report(const Handler& handler, std::string_view payload) {
  const auto adSource = EventValues::Parse(payload);
  if (!adSource) {
    LogTool::Error(fmt::format("{} is not a JSON object", handler.message));
  } else if (handler.outcome == Outcome::ClickEvent) {
    FinderAndReyunEvent::Ins().APPAdsClick(*adSource, LabelOf(handler), LabelOf(handler));
  } else {
    ReportShow(handler, *adSource);
  }
}

}  // namespace

bool AdEventJson::OnMessage(const std::string& name, const std::string& payload) {
  const auto handler = std::ranges::find(kHandlers, name, &Handler::message);
  if (handler == kHandlers.end()) return false;
  // A known name with an empty payload reports nothing but still counts as handled. Only a name
  // outside the table gives false.
  if (!payload.empty()) Report(*handler, payload);
  return true;
}

}  // namespace kalvora
