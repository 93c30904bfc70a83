// The envelope in which the host says that a request has failed.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

class JsonFields;

struct ExceptionData {
  std::string message;
  int code = 0;

  void Describe(JsonFields& field);
};

struct ErrorException {
  ExceptionData exception_data;
  int query_duration = 0;
  std::string sceneParams;  // The failed request's scene tag.

  void Describe(JsonFields& field);
};

// The same envelope as the refusal of a coin reward, whose code says what the server objects to.
// Nothing else of it is read, so nothing else is checked: an odd message or duration cannot hide
// the code.
struct ErrorData {
  int code = 0;

  void Describe(JsonFields& field);
};

struct CoinRewardError {
  ErrorData exception_data;

  void Describe(JsonFields& field);
};

// Whether a reply is empty or an error envelope.
bool IsNetError(std::string_view json);

// Sends the analytics event for a failed reply. One that is no envelope counts as an empty one.
void ReportNetError(std::string_view json, std::string_view interfaceName);

}  // namespace kalvora
