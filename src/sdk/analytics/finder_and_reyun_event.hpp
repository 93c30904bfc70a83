// The way out for analytics. Each operation builds one event and hands it to the host at once, as
// one call of "recordEvent".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "sdk/analytics/event_values.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"

namespace kalvora {

class FinderAndReyunEvent final : public Vantor::VantorSingleComponent<FinderAndReyunEvent> {
 public:
  // An ad's "Come" or "AdType". Nothing stands for that of the last AdEvent.
  using AdLabel = std::optional<std::string>;

  void Volcano(const VolcanoReYunJson& json);
  void FinderDesignEvent(const std::string& eventName);
  void Send(const std::string& eventname, const std::string& key1Name, const std::string& key1Value,
            const std::string& key2Name, const std::string& key2Value);

  void AppFunClick(const std::string& name, const std::string& from = "");
  void AppFunShow(const std::string& name, const std::string& extras = "");
  // `appname` is the event's name.
  void AppOperation(const std::string& name, const std::string& from, const std::string& action,
                    const std::string& data, const std::string& extras, const std::string& appname);

  // A click on a button that leads to an ad. The ad's own events will carry the last two texts.
  void AdEvent(const std::string& name, const std::string& from, const std::string& adsShowCome,
               const std::string& adsShowAdType);
  void APPAdsShow(const EventValues& adSource, const AdLabel& come = {},
                  const AdLabel& adType = {});
  void APPAdsClick(const EventValues& adSource, const AdLabel& come = {},
                   const AdLabel& adType = {});
  void AppAdsReward();

  void FinderSltosEvent(const std::string& eventName, const std::string& content,
                        const std::string& from = "");
  void FinderNetErrorEvent(const std::string& scene, const std::string& interfaceName, int result,
                           const std::string& extras, int duration);

  void AppIAPShow(const std::string& name, const std::string& from);
  void AppIAPPurchased(const std::string& name, const std::string& from, const std::string& action,
                       const std::string& type);

  // A key event, which goes by "reyunKeyEvent" and carries the device's identity.
  void setEvent(const std::string& eventName, EventValues values);

  // The wire form: an array that holds the one object.
  static std::string ToJson(const EventValues& values);

 private:
  // Notes the event in the log, then sends it.
  void Report(const std::string& eventName, EventValues values);

  VantorCurrentcyAdSingle currAdSingleTemp;
};

}  // namespace kalvora
