#include "bake/instrument.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalvora::bake {
namespace {

constexpr double kPi = std::numbers::pi;

// Higher partials would only be shrill.
constexpr double kHighestHertz = 9000;

const Instrument kInstruments[] = {
    {.name = "marimba",
     .partials = {{1, 1, 0.38}, {2, 0.05, 0.2}, {4, 0.16, 0.06}, {9.2, 0.03, 0.015}},
     .releaseSeconds = 0.3},
    {.name = "bell",
     .partials = {{1, 1, 0.45}, {2, 0.28, 0.25}, {3, 0.1, 0.12}, {5.4, 0.04, 0.05}},
     .releaseSeconds = 0.35},
    {.name = "keys",
     .partials = {{1, 1, 0.7}, {2, 0.25, 0.35}, {3, 0.06, 0.15}},
     .attackSeconds = 0.012,
     .releaseSeconds = 0.16},
    // Rich enough in overtones for a phone's speaker to suggest the low note.
    {.name = "bass",
     .partials = {{1, 1, 0.6}, {2, 0.5, 0.35}, {3, 0.2, 0.2}, {4, 0.07, 0.1}},
     .attackSeconds = 0.01},
    {.name = "horn",
     .partials = {{1, 1, 1.2}, {2, 0.45, 0.8}, {3, 0.22, 0.5}, {4, 0.1, 0.3}},
     .attackSeconds = 0.018,
     .releaseSeconds = 0.14,
     .slideSemitones = -0.4},
    {.name = "pluck",
     .partials = {{1, 1, 0.07}, {2, 0.4, 0.04}, {3, 0.18, 0.025}, {4, 0.08, 0.015}},
     .attackSeconds = 0.003,
     .slideSemitones = 3,
     .slideSeconds = 0.012},
    {.name = "bubble",
     .partials = {{1, 1, 0.045}, {2, 0.12, 0.02}},
     .attackSeconds = 0.003,
     .slideSemitones = -14,
     .slideSeconds = 0.016,
     .noiseGain = 0.1,
     .noiseSeconds = 0.008},
    {.name = "shaker",
     .attackSeconds = 0.012,
     .releaseSeconds = 0.02,
     .noiseGain = 1,
     .noiseSeconds = 0.025},
};

// From 0 to 1 without a corner at either end.
double Swell(double share) { return share < 1 ? (1 - std::cos(share * kPi)) / 2 : 1; }

double SecondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// What a sample leaves of something that falls to 1/e in `seconds`.
double DecayPerSample(double seconds) { return std::exp(-1 / (seconds * kSampleRate)); }

void AddPartial(Samples& samples, const Instrument& instrument, const Instrument::Partial& partial,
                double hertz) {
  if (hertz * partial.ratio > kHighestHertz) return;
  const double decay = DecayPerSample(partial.decaySeconds);
  const double slideDecay = DecayPerSample(instrument.slideSeconds);
  double gain = partial.gain;
  double detune = std::exp2(instrument.slideSemitones / 12) - 1;
  double phase = 0;
  for (double& sample : samples) {
    sample += gain * std::sin(phase);
    phase += 2 * kPi * hertz * partial.ratio * (1 + detune) / kSampleRate;
    gain *= decay;
    detune *= slideDecay;
  }
}

// A band of noise: the difference of two low-pass filters.
void AddNoise(Samples& samples, const Instrument& instrument, RandomSource& random) {
  const double decay = DecayPerSample(instrument.noiseSeconds);
  double gain = instrument.noiseGain;
  double bright = 0;
  double dull = 0;
  for (double& sample : samples) {
    bright += 0.5 * (random.Range(-1.0f, 1.0f) - bright);
    dull += 0.3 * (bright - dull);
    sample += gain * (bright - dull);
    gain *= decay;
  }
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

Samples Instrument::Play(double hertz, double seconds, RandomSource& random) const {
  Samples samples(static_cast<std::size_t>((seconds + releaseSeconds) * kSampleRate));
  for (const Partial& partial : partials) AddPartial(samples, *this, partial, hertz);
  if (noiseGain > 0) AddNoise(samples, *this, random);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= Swell(SecondsAt(i) / attackSeconds) *
                  Swell(SecondsAt(samples.size() - 1 - i) / releaseSeconds);
  }
  return samples;
}

}  // namespace kalvora::bake
