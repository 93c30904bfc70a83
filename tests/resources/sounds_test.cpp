// Measures the sounds that the build has baked from the scores.
#include <complex>
#include <numbers>

#include "engine/resources/resources.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

constexpr double kSampleRate = 44100;

using Samples = std::vector<double>;
using SoundsTest = EngineTest;

// Reads everything after the header as one stream of 16-bit samples, low byte first, scaled to -1
// up to just below 1. Only the high byte is signed: the bytes 00 80 give -128 * 256 + 0 = -32768,
// thus -1. The header is skipped unchecked, so the format has to match.
Samples Load(const std::string& name) {
  constexpr std::size_t kHeaderBytes = 44;
  const std::string wav = Resources::Read(name).value();
  Samples samples;
  for (std::size_t i = kHeaderBytes; i + 1 < wav.size(); i += 2) {
    const int value =
        static_cast<signed char>(wav[i + 1]) * 256 + static_cast<unsigned char>(wav[i]);
    samples.push_back(value / 32768.0);
  }
  return samples;
}

double Peak(const Samples& samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The strongest note of the first tenth of a second, in semitones above A4.
int Pitch(const Samples& samples) {
  // Sums the samples against a rotating unit vector. A tone of the same frequency adds up while
  // others largely cancel, and the absolute value makes the tone's phase irrelevant. For 12
  // semitones the frequency is 440 * 2 = 880 Hz.
  const auto strength = [&](int semitones) {
    const double turn = 2 * std::numbers::pi * 440 * std::exp2(semitones / 12.0) / kSampleRate;
    std::complex<double> sum;
    // Needs at least 4410 samples; at() throws on a shorter sound.
    for (int i = 0; i < kSampleRate / 10; ++i) sum += samples.at(i) * std::polar(1.0, turn * i);
    return std::abs(sum);
  };
  std::vector<double> strengths;
  for (int semitones = 0; semitones < 24; ++semitones) strengths.push_back(strength(semitones));
  return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
}

TEST_F(SoundsTest, EffectsAreShortAndSoftAndClickAtNeitherEnd) {
  const auto names = Resources::List("Audios");
  // The music is skipped below, so a list of one could leave nothing to check.
  ASSERT_GT(names.size(), 1u);
  for (const std::string& name : names) {
    if (name == "Audios/music.wav") continue;
    SCOPED_TRACE(name);
    const Samples sound = Load(name);
    EXPECT_LT(sound.size(), 2.5 * kSampleRate);
    EXPECT_NEAR(Peak(sound), 0.35, 0.15);
    // Near silence at both ends keeps the wave from jumping when playback starts or stops. The
    // ranges presume a sound of at least 100 samples.
    EXPECT_LT(Peak({sound.begin(), sound.begin() + 4}), 0.001);
    EXPECT_LT(Peak({sound.end() - 100, sound.end()}), 0.001);
  }
}

TEST_F(SoundsTest, CombosClimbThePentatonicScaleInTune) {
  std::vector<int> pitches;
  for (int combo = 2; combo <= 9; ++combo) {
    pitches.push_back(Pitch(Load("Audios/combo" + std::to_string(combo) + ".wav")));
  }
  // The scale repeats after five notes, an octave higher: 3, 5 and 7 return as 15, 17 and 19.
  EXPECT_THAT(pitches, testing::ElementsAre(3, 5, 7, 10, 12, 15, 17, 19));
}

TEST_F(SoundsTest, TheMusicStaysBehindTheEffectsAndLoopsWithoutASeam) {
  const Samples music = Load("Audios/music.wav");
  EXPECT_NEAR(static_cast<double>(music.size()) / kSampleRate, 25, 5);
  EXPECT_LT(Peak(music), Peak(Load("Audios/launch.wav")));

  // The wave is under way at the seam, and goes through it without a step or a corner.
  const std::size_t last = music.size() - 1;
  // Rules out a silent ending, which would make the two checks below pass too easily.
  EXPECT_GT(Peak({music.end() - 500, music.end()}), 0.01);
  // Extends the line through the last two samples by one step: after 0.010 and 0.012 the first
  // sample should be near 0.014. The next check does the same one sample later, across the seam.
  EXPECT_NEAR(music[0], 2 * music[last] - music[last - 1], 0.001);
  EXPECT_NEAR(music[1], 2 * music[0] - music[last], 0.001);
}

}  // namespace
}  // namespace kalvora
