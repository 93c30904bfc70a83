// kalvora-synth SCORE WAV: the asset build's step from a text score to a sound.
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bake/synthesiser.hpp"

namespace kalvora::bake {
namespace {

int Fail(const std::string& line) {
  fmt::print(stderr, "{}\n", line);
  return EXIT_FAILURE;
}

int Bake(const char* scoreFile, const char* wavFile) {
  std::ostringstream text;
  if (!(text << std::ifstream(scoreFile).rdbuf()))
    return Fail(fmt::format("cannot read {}", scoreFile));
  try {
    const std::string wav = EncodeWav(Synthesise(Score::Parse(text.str())));
    std::ofstream file(wavFile, std::ios::binary);
    return file << wav << std::flush ? EXIT_SUCCESS : Fail(fmt::format("cannot write {}", wavFile));
  } catch (const std::runtime_error& error) {
    return Fail(fmt::format("{}:{}", scoreFile, error.what()));
  }
}

}  // namespace
}  // namespace kalvora::bake

int main(int argc, char* argv[]) {
  using namespace kalvora::bake;
  return argc == 3 ? Bake(argv[1], argv[2]) : Fail("usage: kalvora-synth SCORE WAV");
}
