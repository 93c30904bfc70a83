// Hears the host's reports of an ad's source and value ("VideoOnShow", "BannerOnClick", ...) and
// turns them into revenue for the attribution service and into analytics events. The host sends
// them to the node "AdEventJson", which the SDK's start-up makes by asking for Ins().
#pragma once

#include "core/singleton.hpp"
#include "engine/bridge/bridge.hpp"

namespace kalvora {

class AdEventJson final : public Vantor::VantorSingleComponent<AdEventJson>,
                          public MessageReceiver {
 public:
  bool OnMessage(const std::string& name, const std::string& payload) override;
};

}  // namespace kalvora
