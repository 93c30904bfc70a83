// The server's guards on the rewards that take a video: a verification every so many of them, and a
// daily limit. The settings switch each on. Also the verification itself, as a dialog.
#pragma once

#include <cstdint>

namespace kalvora::sandbox {

class Ledger;
class Session;

void ServeVerification(Session& session);

// For the user info: Unix seconds until which ads are blocked.
std::int64_t AdsBlockedUntil(const Ledger& ledger);

}  // namespace kalvora::sandbox
