// What the rewards that follow merges have in common: the developer's switch over all of them, and
// the clock that runs from the close of the last one's popup.
#pragma once

#include <cstdint>

namespace kalvora::MergeRewards {

// Says so in the log when they are switched off.
bool AreAllowed();

// 0 while the device's clock is behind the stored time.
std::int64_t SecondsSinceLast();
void RestartClock();

// The seconds from one to the next, which the server's replies change.
int Interval();
// Puts that back to the operator's.
void ResetInterval();

}  // namespace kalvora::MergeRewards
