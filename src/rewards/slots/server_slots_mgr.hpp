// Asks the server to spin the slots, and hands its reply to whichever slot popup is open.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "engine/base/event.hpp"

namespace kalvora {

class ServerSlotsMgr final : public SceneSingleton<ServerSlotsMgr> {
 public:
  // Raised with the text of every reply, unchecked.
  static Event<const std::string&>& onslotsDataAction();

  // `pushType` is the name of a PushSlotType.
  static void Post(std::string_view pushType, std::string_view scene);
  static void OnReceive(const std::string& json);

 private:
  void SendSampleReply();
};

}  // namespace kalvora
