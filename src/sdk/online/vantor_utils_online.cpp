// VantorUtils' readers of online parameters.
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {

// A missing answer and an empty one are treated alike, and both give the default. The operator
// therefore cannot set a parameter to an empty text.
std::string VantorUtils::ObtainOnlineParameters(const VantorOnlineParam& param) {
  std::string answer = VantorCurrentcyAdSingle().getCloudParam(param.Key).value_or("");
  Log::Info("Online parameter {}: {}", param.Key, answer);
  if (!answer.empty()) return answer;
  Log::Info("Online parameter {} has no value, so it is {}", param.Key, param.DefaultValue);
  return std::string(param.DefaultValue);
}

std::string VantorUtils::OnlineParametersStringByAppStart(const VantorOnlineParam& param) {
  return ObtainOnlineParameters(param);
}

int VantorUtils::OnlineParametersIntByAppStart(const VantorOnlineParam& param) {
  // The default is parsed like any answer: with no value from the host, Compound_X_Reward gives
  // "5" and then 5. A text that is no integer gives 0, not the parameter's default.
  if (const auto number = ParseNumber<int>(ObtainOnlineParameters(param))) return *number;
  Log::Info("AppStart: OnlineParametersInt TryParse error use default:0, key : {}", param.Key);
  return 0;
}

bool VantorUtils::On(std::string_view onlineSwitch) {
  // The comparison is exact, so "ON" and "true" count as off.
  return onlineSwitch == NameOf(StaticOnlineParams::Switch::on) || onlineSwitch == "1";
}

// The default passes the same test, so NativeAdSwitch is on in this build while the host has no
// value.
bool VantorUtils::On(const VantorOnlineParam& param) { return On(ObtainOnlineParameters(param)); }

}  // namespace kalvora
