/*
 * Renders a score's notes into one shared buffer, shapes the whole mix, and packs samples as a WAV
 * file. Echoes come before the loop is folded, so that their tail wraps round too, and scaling
 * follows both because each can change the peak. A sound that does not loop then loses its quiet
 * end.
 */
#include "bake/synthesiser.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kalvora::bake {
namespace {

constexpr double kInaudible = 1e-4;

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void Mix(Samples& into, const Samples& sound, std::size_t start, double gain) {
  into.resize(std::max(into.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

// Echoes at unrelated distances, each duller and softer on every return.
void AddRoom(Samples& sound, double gain) {
  constexpr double kEchoSeconds[] = {0.0437, 0.0599, 0.0731, 0.0971};
  constexpr double kDecaySeconds = 0.17;
  constexpr double kBrightness = 0.35;
  // Room for the echoes to die away: falling to 1e-4 takes 9.21 decay times of 0.17 s, about 1.57
  // s.
  sound.resize(sound.size() + SampleCount(-std::log(kInaudible) * kDecaySeconds));
  // Copied after the resize, so that each echo has its full length and hears the dry sound, not
  // the echoes mixed in before it.
  const Samples dry = sound;
  for (const double seconds : kEchoSeconds) {
    // Tied to the delay, so that all four fade at one rate: 0.0437 s keeps 77% per return, 0.0971
    // s keeps 56%.
    const double feedback = std::exp(-seconds / kDecaySeconds);
    const std::size_t delay = SampleCount(seconds);
    Samples echo(dry.size());
    for (std::size_t i = delay; i < echo.size(); ++i) {
      const double returned = feedback * (dry[i - delay] + echo[i - delay]);
      echo[i] = std::lerp(echo[i - 1], returned, kBrightness);
    }
    Mix(sound, echo, 0, gain / std::size(kEchoSeconds));
  }
}

void WrapAround(Samples& sound, std::size_t length) {
  // The length must not be zero. With a length of 100, sample 250 is added to sample 50.
  for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

void Normalise(Samples& sound, double peak) {
  // The floor keeps silence from dividing by zero.
  double loudest = kInaudible;
  for (const double sample : sound) loudest = std::max(loudest, std::abs(sample));
  for (double& sample : sound) sample *= peak / loudest;
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Samples Synthesise(const Score& score) {
  const double beatSeconds = 60 / score.tempo;
  RandomSource random;
  Samples sound;
  for (const Score::Note& note : score.notes) {
    Mix(sound, note.instrument->Play(note.hertz, note.beats * beatSeconds, random),
        SampleCount(note.startBeat * beatSeconds), note.gain);
  }
  if (score.room > 0) AddRoom(sound, score.room);

  const std::size_t loopLength = SampleCount(score.loopBeats * beatSeconds);
  if (loopLength > 0) WrapAround(sound, loopLength);
  Normalise(sound, score.peak);
  while (loopLength == 0 && !sound.empty() && std::abs(sound.back()) < kInaudible) sound.pop_back();
  return sound;
}

std::string EncodeWav(const Samples& samples) {
  constexpr int kSampleBytes = 2;
  constexpr int kPcm = 1;
  constexpr int kChannels = 1;

  std::string format;
  AppendLittleEndian(format, kPcm, 2);
  AppendLittleEndian(format, kChannels, 2);
  AppendLittleEndian(format, kSampleRate, 4);
  AppendLittleEndian(format, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(format, kSampleBytes, 2);
  AppendLittleEndian(format, kSampleBytes * 8, 2);

  std::string data;
  for (const double sample : samples) {
    // Samples must lie within -1 to 1. The cast keeps the low 16 bits, so a rounded value of -1
    // becomes FF FF, its two's complement.
    AppendLittleEndian(data, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)),
                       kSampleBytes);
  }

  // The length counts the content but not the name or itself; for RIFF that is 36 bytes plus the
  // data.
  const auto chunk = [](std::string name, const std::string& content) {
    AppendLittleEndian(name, content.size(), 4);
    return name + content;
  };
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace kalvora::bake
