#pragma once

#include "sandbox/session.hpp"

namespace kalvora::sandbox {

// Simulated ads, drawn above the game: a rewarded video, an interstitial and a native frame. They
// send the listener messages in the order in which a phone does.
void ServeAds(Session& session);

}  // namespace kalvora::sandbox
