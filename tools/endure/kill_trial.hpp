#pragma once

#include <cstdint>

namespace kalvora {

struct KillTally {
  int frames = 0;
  int grants = 0;
};

// Plays on the sandbox in a child process, kills that at a random moment and looks at what it left
// behind, again and again on one data folder. Throws a std::runtime_error if the store does not
// open or does not hold what the last finished frame wrote, or if the ledger has lost or doubled a
// grant. No App may be running.
KillTally RunKillTrial(int kills, std::uint64_t seed);

}  // namespace kalvora
