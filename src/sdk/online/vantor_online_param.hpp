// A setting that the operator can change without a new build. The game keeps no copy of its
// value: every read through VantorUtils asks the host anew.
#pragma once

#include <string_view>

namespace kalvora {

struct VantorOnlineParam {
  std::string_view Key;
  std::string_view DefaultValue;  // Stands in while the host has no value.
};

}  // namespace kalvora
