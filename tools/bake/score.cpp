#include "bake/score.hpp"

#include <span>
#include <stdexcept>

#include "engine/base/strings.hpp"

namespace kalvora::bake {
namespace {

constexpr double kBeatsPerBar = 4;

[[noreturn]] void Reject(std::string_view problem, std::string_view word) {
  throw std::runtime_error(fmt::format("{} \"{}\"", problem, word));
}

double Positive(std::string_view word) {
  const double number = ParseNumber<double>(word).value_or(0);
  if (number <= 0) Reject("expected a number above 0, not", word);
  return number;
}

// "A4" is 440; "F#5" and "Bb3" are a semitone above and below their letters.
double Hertz(std::string_view pitch) {
  constexpr std::string_view kLetters = "C D EF G A B";
  constexpr int kSemitonesToA4 = 4 * 12 + 9;
  const std::size_t letter = pitch.size() < 2 ? kLetters.npos : kLetters.find(pitch[0]);
  if (letter == kLetters.npos) Reject("no such note as", pitch);
  const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
  const auto octave = ParseNumber<int>(pitch.substr(accidental == 0 ? 1 : 2));
  if (!octave) Reject("no such note as", pitch);
  const double semitones = 12.0 * *octave + static_cast<double>(letter) + accidental;
  return 440 * std::exp2((semitones - kSemitonesToA4) / 12);
}

class Reader {
 public:
  void ReadLine(std::span<const std::string_view> words) {
    if (words.empty() || words[0].starts_with('#')) return;
    if (double* setting = Setting(words[0]); setting && words.size() == 2) {
      *setting = Positive(words[1]);
    } else if (words[0] == "voice" && words.size() == 3) {
      voice_ = {.instrument = Instrument::Find(words[1]), .gain = Positive(words[2])};
      if (!voice_.instrument) Reject("no such instrument as", words[1]);
    } else {
      for (const std::string_view word : words) ReadWord(word);
    }
  }

  Score score;

 private:
  double* Setting(std::string_view name) {
    if (name == "tempo") return &score.tempo;
    if (name == "peak") return &score.peak;
    if (name == "room") return &score.room;
    return name == "loop" ? &score.loopBeats : nullptr;
  }

  void ReadWord(std::string_view word) {
    if (!voice_.instrument) Reject("expected a setting or a voice, not", word);
    if (word == "|") {
      if (std::fmod(voice_.startBeat, kBeatsPerBar) != 0) Reject("the bar is not full at", word);
      return;
    }
    const std::size_t colon = word.find(':');
    voice_.beats = colon == word.npos ? 1 : Positive(word.substr(colon + 1));
    for (const std::string_view pitch : Split(word.substr(0, colon), '+')) {
      if (pitch == "-") continue;
      voice_.hertz = pitch == "x" ? 0 : Hertz(pitch);
      score.notes.push_back(voice_);
    }
    voice_.startBeat += voice_.beats;
  }

  Score::Note voice_{};  // The current voice's next note.
};

}  // namespace

Score Score::Parse(std::string_view text) {
  Reader reader;
  int number = 0;
  try {
    for (const std::string_view line : Split(text, '\n')) {
      ++number;
      reader.ReadLine(Words(line));
    }
    if (reader.score.notes.empty()) throw std::runtime_error("there is no note");
    if (reader.score.peak > 1) throw std::runtime_error("a peak above 1 would clip");
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", number, error.what()));
  }
  return reader.score;
}

}  // namespace kalvora::bake
