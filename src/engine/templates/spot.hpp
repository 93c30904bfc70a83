#pragma once

#include <string_view>

#include "engine/base/math.hpp"

namespace kalvora {

// A point of a rectangle in fractions of it, as two numbers or in words: "top", "bottom left".
struct Spot {
  Vec2 fraction{0.5f, 0.5f};
};

bool ParseAttribute(std::string_view text, Spot& spot);

}  // namespace kalvora
