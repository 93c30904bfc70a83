// What becomes of a request to show an ad.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/base/enum_names.hpp"

namespace kalvora {

// A video reports SHOW, CLOSE and then SUCCESS or CANCEL; one that cannot start, NONET or NOREADY.
enum class VantorVideoStatus { NONET, NOREADY, SUCCESS, FAIL, CANCEL, SHOW, CLOSE };
constexpr auto EnumNames(VantorVideoStatus) {
  return std::array{"NONET", "NOREADY", "SUCCESS", "FAIL", "CANCEL", "SHOW", "CLOSE"};
}

enum class VantorIntersitialStatus { SHOW, FAIL, CLOSE };
constexpr auto EnumNames(VantorIntersitialStatus) { return std::array{"SHOW", "FAIL", "CLOSE"}; }

using VideoCallback = Callback<VantorVideoStatus>;
using InterstitialCallback = Callback<VantorIntersitialStatus>;

}  // namespace kalvora
