// Turns a score into sound.
#pragma once

#include <string>

#include "bake/score.hpp"

namespace kalvora::bake {

// At the score's peak. What rings on past the end of a loop is heard at its start, so it has no
// seam.
Samples Synthesise(const Score& score);

// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace kalvora::bake
