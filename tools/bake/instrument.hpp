// The instruments that a score can name. Each is a few sine partials that die away, and perhaps a
// slide into the pitch and a breath of noise.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.hpp"

namespace kalvora::bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

struct Instrument {
  struct Partial {
    double ratio;  // To the note's frequency.
    double gain;
    double decaySeconds;  // In which it falls to 1/e.
  };

  // Null if there is none of that name.
  static const Instrument* Find(std::string_view name);

  // A note that is held for `seconds` and then released. It begins and ends in silence.
  Samples Play(double hertz, double seconds, RandomSource& random) const;

  std::string_view name;
  std::vector<Partial> partials;
  double attackSeconds = 0.004;
  double releaseSeconds = 0.1;
  double slideSemitones = 0;  // How far from its pitch a note begins.
  double slideSeconds = 0.02;
  double noiseGain = 0;
  double noiseSeconds = 0.02;
};

}  // namespace kalvora::bake
