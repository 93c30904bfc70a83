#pragma once

#include "sandbox/session.hpp"

namespace kalvora::sandbox {

// The start of the SDK layer, and the user info.
void ServeAccount(Session& session);

}  // namespace kalvora::sandbox
