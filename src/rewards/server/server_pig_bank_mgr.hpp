// The request of the piggy bank, a feature that has no screen yet.
#pragma once

#include <string_view>

#include "rewards/server/server_mgr.hpp"

namespace kalvora::ServerPigBankMgr {

// The host answers with "piggyBankGoods_Finish".
inline void Post(std::string_view scene) { ServerMgr::JavaObj().Call("piggyBankGoods", scene); }

}  // namespace kalvora::ServerPigBankMgr
