#pragma once

#include "sandbox/session.hpp"

namespace kalvora::sandbox {

// What a phone's host does without its server: parameters, analytics, toasts and quitting.
void ServePhone(Session& session);

}  // namespace kalvora::sandbox
