// How a surface rubs and bounces. A material is shared: a change reaches every body that has it.
#pragma once

#include <string_view>

namespace kalvora {

struct PhysicsMaterial {
  // The App's material of that name, made with the defaults on first use.
  static PhysicsMaterial& Named(std::string_view name);

  friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;

  float bounciness = 0;   // Of two that meet, the greater counts.
  float friction = 0.4f;  // Of two that meet, the geometric mean counts.
};

}  // namespace kalvora
