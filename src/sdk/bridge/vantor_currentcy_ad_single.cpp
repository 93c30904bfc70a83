/*
 * Forwards the longer ad and analytics operations to the host through the private Call template,
 * which hands the arguments on in the order written here. Some operations write a log line first,
 * so the log shows what was about to be sent even where there is no host to take it. Nothing comes
 * back from them and nothing is kept between them.
 */
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"

#include "engine/base/log.hpp"

namespace kalvora {

void VantorCurrentcyAdSingle::showNative(Text scene, float left, float top, float width,
                                         float height) const {
  Call("showNative", scene, left, top, width, height);
}

void VantorCurrentcyAdSingle::loadBanner(int direction, Text unit, Text position) const {
  Call("loadBanner", direction, unit, position);
}

void VantorCurrentcyAdSingle::finderGlobalonEventV3(Text key, Text json) const {
  Log::Info("<color=red>{} {}</color>", key, json);
  // The host knows this operation by another name, recordEvent.
  Call("recordEvent", key, json);
}

void VantorCurrentcyAdSingle::dataReport(Text eventId, int category) const {
  // The category travels inside a JSON object, and the doubled braces are how fmt writes a literal
  // one: category 3 is sent as {"category":3}.
  Call("dataReport", eventId, fmt::format(R"({{"category":{}}})", category));
}

void VantorCurrentcyAdSingle::clickCR(Text category) const {
  Log::Error("clickCR {}", category);
  Call("clickCR", category);
}

void VantorCurrentcyAdSingle::reportRangersAppLogEventMap(Text jsonArray) const {
  Log::Info("<color=red>{}</color>", jsonArray);
  Call("reportRangersAppLogEventMap", jsonArray);
}

void VantorCurrentcyAdSingle::report_ad_show(Text come, Text adType, Text adSourceId, Text from,
                                             Text priceInt, Text price, Text currency) const {
  // The line has six fields for seven arguments: priceInt goes to the host but not to the log.
  Log::Info("report_ad_show {} {} {} {} {} {}", come, adType, adSourceId, from, price, currency);
  Call("report_ad_show", come, adType, adSourceId, from, priceInt, price, currency);
}

void VantorCurrentcyAdSingle::report_ad_click(Text come, Text adType, Text adSourceId,
                                              Text from) const {
  Log::Info("report_ad_click {} {} {} {}", come, adType, adSourceId, from);
  Call("report_ad_click", come, adType, adSourceId, from);
}

void VantorCurrentcyAdSingle::reyunSetRegisterWithAccountID(Text uid, Text json) const {
  Call("reyunSetRegisterWithAccountID", uid, json);
}

void VantorCurrentcyAdSingle::reyunSetLoginSuccessBusiness(Text uid, Text json) const {
  Call("reyunSetLoginSuccessBusiness", uid, json);
}

}  // namespace kalvora
