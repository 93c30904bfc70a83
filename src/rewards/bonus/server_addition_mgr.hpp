// The bonus's two notices to the host. Neither has a reply.
#pragma once

#include <cstdint>

#include "rewards/server/server_mgr.hpp"

namespace kalvora::ServerAdditionMgr {

// Today's bonus has started.
inline void Post_Reset() { ServerMgr::JavaObj().Call("resetAddition"); }

// It starts in so many seconds.
inline void Post_Remaining(std::int64_t remainingTime) {
  ServerMgr::JavaObj().Call("setRemainingTime", remainingTime);
}

}  // namespace kalvora::ServerAdditionMgr
