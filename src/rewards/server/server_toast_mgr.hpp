// Tells the player, and the analytics, that a request has failed.
#pragma once

#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

class ServerToastMgr final : public SceneSingleton<ServerToastMgr> {
 public:
  // The device's own toast.
  static void Post(std::string_view message);

  // `json` is the failed reply, and `interfaceName` the message that brought it.
  static void ToastNetError(std::string_view json, std::string_view interfaceName);
};

}  // namespace kalvora
