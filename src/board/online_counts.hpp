// The operator's counts and intervals, as the board uses them.
#pragma once

#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {

inline int OnlineCount(const VantorOnlineParam& param) {
  return VantorUtils::OnlineParametersIntByAppStart(param);
}

// a % b for any b that an operator may write: nothing divides by 0, and -1 cannot overflow.
constexpr int Remainder(int a, int b) { return b == 0 ? a : b == -1 ? 0 : a % b; }

}  // namespace kalvora
