// Design events, which say what the player does as "sort:type:position", and the game's side of
// the attribution service.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace kalvora {

struct VantorAttributionRecord;

class VantorAnalyticsManager final : public Component {
 public:
  // Found in the scene, or else made and kept across scenes.
  static VantorAnalyticsManager& Instance();

  // With `onlyFirst`, the event counts once in the life of the installation.
  static void DesignEvent(std::string_view sort, std::string_view type, std::string_view position,
                          bool onlyFirst = false, std::string_view extra = "");
  static std::string GetString(std::string_view sort, std::string_view type,
                               std::string_view position, std::string_view extra = "");
  static void VantorEventLog(std::string_view sort, std::string_view type,
                             std::string_view position, std::string_view extra);

  static void InitAttribution();
  // What one showing of an ad has earned.
  static void DesignEvent_ECPM(double ecpm, std::string_view currency, std::string_view eventToken);
  // A milestone. One without a token is not sent.
  static void AttributionLogEventToken(std::string_view eventToken, bool onlyFirst = false);
  static void AttributionChangedCallback(const VantorAttributionRecord& attribution);
  static void ReceiveAttributionData(const std::string& json);
};

}  // namespace kalvora
