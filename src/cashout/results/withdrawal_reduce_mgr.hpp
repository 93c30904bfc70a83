// The operator's switch for telling the player about coins that the automatic review took back.
#pragma once

#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora::WithdrawalReduceMgr {

inline constexpr VantorOnlineParam open{"withdrawal_afs_reduce", "1"};

inline bool IsUse() { return VantorUtils::On(open); }

}  // namespace kalvora::WithdrawalReduceMgr
