/*
 * Reads a Spot as numbers or, failing that, as words.
 */
#include "engine/templates/spot.hpp"

#include "engine/templates/attributes.hpp"

namespace kalvora {

bool ParseAttribute(std::string_view text, Spot& spot) {
  if (ParseAttribute(text, spot.fraction)) return true;
  // An axis that no word names stays in the middle: "top" gives 0.5 and 1.
  spot = {};
  for (const std::string_view word : Words(text)) {
    if (word == "left" || word == "right") {
      spot.fraction.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      spot.fraction.y = word == "top";
    } else if (word != "center") {
      return false;
    }
  }
  return true;
}

}  // namespace kalvora
