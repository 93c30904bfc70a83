// Finds what would spoil a view for a player: texts that are missing, unreadable or cut off, and
// controls that are hard to hit.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.hpp"

namespace kalvora {

// One line for each flaw of what is visible at and below the node.
std::vector<std::string> FlawsOf(const Node& view);

}  // namespace kalvora
