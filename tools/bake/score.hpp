// A piece of music or a sound effect, read from the text that resources/Audios/README.md describes.
#pragma once

#include <string_view>
#include <vector>

#include "bake/instrument.hpp"

namespace kalvora::bake {

struct Score {
  struct Note {
    const Instrument* instrument;
    double gain;
    double hertz;
    double startBeat;
    double beats;
  };

  // Throws a std::runtime_error that begins with the number of the wrong line.
  static Score Parse(std::string_view text);

  double tempo = 120;    // Beats a minute.
  double peak = 0.5;     // Of the finished sound, where 1 is full scale.
  double room = 0;       // How loud the reverberation is.
  double loopBeats = 0;  // 0 for a sound that plays once.
  std::vector<Note> notes;
};

}  // namespace kalvora::bake
