// The driver's line protocol, which docs/driver.md describes.
#pragma once

#include <iosfwd>

#include "drive/driver.hpp"

namespace kalvora {

// Answers each command with one line of JSON. False if any failed.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace kalvora
