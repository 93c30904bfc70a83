/*
 * Maps the host's error envelope to structs and reports failed requests to analytics. Each
 * Describe ties JSON keys to fields, and a nested struct is described in its turn. IsNetError only
 * searches the text, while ReportNetError parses it.
 */
#include "sdk/error_exception.hpp"

#include "core/json_helper.hpp"
#include "engine/base/strings.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"

namespace kalvora {

void ExceptionData::Describe(JsonFields& field) {
  field("message", message);
  field("code", code);
}

void ErrorException::Describe(JsonFields& field) {
  field("exception_data", exception_data);
  field("query_duration", query_duration);
  field("sceneParams", sceneParams);
}

void ErrorData::Describe(JsonFields& field) { field("code", code); }

void CoinRewardError::Describe(JsonFields& field) { field("exception_data", exception_data); }

// No parsing happens here: {"exception_data":{"code":5}} matches, and so would a reply with those
// words anywhere else in it.
bool IsNetError(std::string_view json) { return json.empty() || Contains(json, "exception_data"); }

void ReportNetError(std::string_view json, std::string_view interfaceName) {
  // When parsing fails the event is still sent, with code 0, duration 0 and an empty message and
  // scene.
  const auto error = JsonHelper::ToObj<ErrorException>(json).value_or(ErrorException{});
  FinderAndReyunEvent::Ins().FinderNetErrorEvent(
      error.sceneParams, std::string(interfaceName), error.exception_data.code,
      error.exception_data.message, error.query_duration);
}

}  // namespace kalvora
