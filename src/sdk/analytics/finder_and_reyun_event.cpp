/*
 * Builds events as ordered key and value pairs and passes them to the host through
 * currAdSingleTemp. Most operations go through Report, which logs the name, and on to Volcano,
 * which sends the pairs in their array form; setEvent has a path of its own. The labels of an ad
 * are shared through the store: AdEvent writes them, and the ad's later events read them back when
 * the caller gives none.
 */
#include "sdk/analytics/finder_and_reyun_event.hpp"

#include "engine/base/log.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

// AdEvent writes under these two keys and AdValues reads from them, so both must keep to the same
// names.
constexpr char kComeKey[] = "Vantor_aPPAdsShowCome";
constexpr char kAdTypeKey[] = "Vantor_aPPAdsShowAdType";

void SetIfGiven(EventValues& values, std::string_view key, const std::string& text) {
  if (!text.empty()) values.Set(key, text);
}

void SetIfGiven(EventValues& values, std::string_view key, int number) {
  // Zero counts as not given: a net error with result 0 is sent without the "result" key.
  if (number != 0) values.Set(key, number);
}

// Leaves out the keys that the source lacks.
void Copy(const EventValues& source, std::initializer_list<std::string_view> keys,
          EventValues& values) {
  for (const std::string_view key : keys) {
    // The value is copied with its type, so a price that came as a number is sent as a number and
    // one that came as text stays text.
    if (const EventValue* value = source.Find(key)) values.Set(key, *value);
  }
}

// The pairs with which every event of an ad begins.
EventValues AdValues(const FinderAndReyunEvent::AdLabel& come,
                     const FinderAndReyunEvent::AdLabel& adType) {
  // Only a missing label falls back to the store. A label that holds an empty text is used as it
  // is.
  return {{"Come", come ? *come : VantorUtils::GetStoreStringByKey(kComeKey)},
          {"AdType", adType ? *adType : VantorUtils::GetStoreStringByKey(kAdTypeKey)}};
}

}  // namespace

void FinderAndReyunEvent::Volcano(const VolcanoReYunJson& json) {
  currAdSingleTemp.finderGlobalonEventV3(json.eventname, ToJson(json.values));
}

// With no pairs, the host receives "[{}]".
void FinderAndReyunEvent::FinderDesignEvent(const std::string& eventName) { Report(eventName, {}); }

void FinderAndReyunEvent::Send(const std::string& eventname, const std::string& key1Name,
                               const std::string& key1Value, const std::string& key2Name,
                               const std::string& key2Value) {
  // Goes straight to Volcano, so no line is logged here. If both key names are equal, the second
  // value replaces the first and one pair is sent.
  Volcano({eventname, {{key1Name, key1Value}, {key2Name, key2Value}}});
}

void FinderAndReyunEvent::AppFunClick(const std::string& name, const std::string& from) {
  EventValues values{{"name", name}};
  SetIfGiven(values, "from", from);
  Report("App_Fun_Click", std::move(values));
}

void FinderAndReyunEvent::AppFunShow(const std::string& name, const std::string& extras) {
  EventValues values{{"name", name}};
  SetIfGiven(values, "extras", extras);
  Report("App_Fun_Show", std::move(values));
}

void FinderAndReyunEvent::AppOperation(const std::string& name, const std::string& from,
                                       const std::string& action, const std::string& data,
                                       const std::string& extras, const std::string& appname) {
  // All five keys are sent even when their texts are empty, unlike the optional ones in
  // AppFunClick and AppFunShow.
  Report(appname,
         {{"name", name}, {"from", from}, {"action", action}, {"data", data}, {"extras", extras}});
}

void FinderAndReyunEvent::AdEvent(const std::string& name, const std::string& from,
                                  const std::string& adsShowCome,
                                  const std::string& adsShowAdType) {
  // The labels stay until the next AdEvent overwrites them. After one with "Shop" and "Video", an
  // APPAdsShow without labels carries Come "Shop" and AdType "Video", and so does a later
  // AppAdsReward.
  VantorUtils::SaveStoreStringByKeyValue(kComeKey, adsShowCome);
  VantorUtils::SaveStoreStringByKeyValue(kAdTypeKey, adsShowAdType);
  AppFunClick(name, from);
}

void FinderAndReyunEvent::APPAdsShow(const EventValues& adSource, const AdLabel& come,
                                     const AdLabel& adType) {
  EventValues values = AdValues(come, adType);
  Copy(adSource, {"AdSourceId", "From", "price_int", "price_string", "currency"}, values);
  Report("APP_Ads_Show", std::move(values));
}

void FinderAndReyunEvent::APPAdsClick(const EventValues& adSource, const AdLabel& come,
                                      const AdLabel& adType) {
  EventValues values = AdValues(come, adType);
  // A click carries no price keys, even if the source has them.
  Copy(adSource, {"AdSourceId", "From"}, values);
  Report("APP_Ads_Click", std::move(values));
}

void FinderAndReyunEvent::AppAdsReward() { Report("App_Ads_Reward", AdValues({}, {})); }

void FinderAndReyunEvent::FinderSltosEvent(const std::string& eventName, const std::string& content,
                                           const std::string& from) {
  EventValues values{{"closeType", content}};
  SetIfGiven(values, "detial", from);
  Report(eventName, std::move(values));
}

void FinderAndReyunEvent::FinderNetErrorEvent(const std::string& scene,
                                              const std::string& interfaceName, int result,
                                              const std::string& extras, int duration) {
  // This line holds all the details, so the event goes to Volcano directly and skips the shorter
  // line of Report.
  Log::Info(
      "FinderName: net_error_dialog_show scene: {} data: {} result: {} extras: {} duration: {}",
      scene, interfaceName, result, extras, duration);
  EventValues values;
  SetIfGiven(values, "scene", scene);
  SetIfGiven(values, "data", interfaceName);
  SetIfGiven(values, "result", result);
  SetIfGiven(values, "extras", extras);
  SetIfGiven(values, "duration", duration);
  Volcano({"net_error_dialog_show", std::move(values)});
}

void FinderAndReyunEvent::AppIAPShow(const std::string& name, const std::string& from) {
  Report("App_IAP_Show", {{"name", name}, {"from", from}});
}

void FinderAndReyunEvent::AppIAPPurchased(const std::string& name, const std::string& from,
                                          const std::string& action, const std::string& type) {
  Report("App_IAP_Purchased", {{"name", name}, {"from", from}, {"action", action}, {"tpye", type}});
}

void FinderAndReyunEvent::setEvent(const std::string& eventName, EventValues values) {
  // The pairs are written out before "ryattrs" is added, so that text holds only the event's own
  // pairs, which also stay at the top level. The pair "a" with value 1 becomes
  // {"a":1,"ryattrs":"{\"a\":1}"}.
  values.Set("ryattrs", values.Json());
  // Missing device info is parsed as an empty text, which is no JSON object, so the event then
  // goes out without the device's keys. Coming after "ryattrs", these keys are not part of it, and
  // they overwrite pairs of the same name.
  if (const auto device = EventValues::Parse(currAdSingleTemp.getFinderDeviceInfo().value_or(""))) {
    Copy(*device, {"ver", "dtu", "ssid", "bd_did", "a_uuid"}, values);
  }
  // This call takes the bare object, not the array that ToJson makes.
  currAdSingleTemp.reyunKeyEvent(eventName, values.Json());
}

std::string FinderAndReyunEvent::ToJson(const EventValues& values) {
  return "[" + values.Json() + "]";
}

void FinderAndReyunEvent::Report(const std::string& eventName, EventValues values) {
  Log::Info("Finder Event：{}", eventName);
  Volcano({eventName, std::move(values)});
}

}  // namespace kalvora
