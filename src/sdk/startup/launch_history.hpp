// What the encrypted store remembers of the player's visits.
#pragma once

namespace kalvora {

// Counts this launch, up to the fourth, and this day if it is the day's first. The first launch
// ever also keeps its time.
void RecordLaunch();

}  // namespace kalvora
