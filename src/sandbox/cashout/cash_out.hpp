#pragma once

#include "sandbox/session.hpp"

namespace kalvora::sandbox {

// The catalogue, the submit and the history. No money is sent anywhere.
void ServeCashOut(Session& session);

}  // namespace kalvora::sandbox
