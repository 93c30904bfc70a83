// kalvora-endure: the long runs that the tests only sample.

#include <iostream>

#include "endure/kill_trial.hpp"
#include "endure/monkey.hpp"
#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

constexpr char kUsage[] =
    "Usage: kalvora-endure monkey GAME_HOURS SEED [--verbose]\n"
    "       kalvora-endure kill TIMES SEED\n";

int Run(std::vector<std::string> arguments) {
  // Removes the switch wherever it stands, so the count below sees only the mode and its two
  // numbers.
  const bool verbose = std::erase(arguments, "--verbose") > 0;
  const bool complete = arguments.size() == 3;
  // A missing or unreadable number stays empty, and both modes then fall through to the usage
  // text.
  const auto amount = complete ? ParseNumber<double>(arguments[1]) : std::nullopt;
  const auto seed = complete ? ParseNumber<std::int64_t>(arguments[2]) : std::nullopt;

  if (amount && seed && arguments[0] == "monkey") {
    // Hours become seconds, so 0.5 plays 1800 s of game time. A null sink goes in without
    // --verbose.
    const auto [launches, checkups, drops, taps] =
        Monkey(*seed, verbose ? Log::StandardErrorSink() : nullptr).Play(*amount * 3600);
    fmt::print("seed {}: {} launches, {} checkups, {} drops, {} taps\n", *seed, launches, checkups,
               drops, taps);
  } else if (amount && seed && arguments[0] == "kill") {
    const auto [frames, grants] = RunKillTrial(SaturatingCast<int>(*amount), *seed);
    fmt::print("seed {}: {} kills, {} frames, {} grants\n", *seed, *amount, frames, grants);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace kalvora

// A failure found by a run arrives as an exception and ends with 1, while wrong usage returns 2
// from Run.
int main(int argc, char** argv) try {
  return kalvora::Run({argv + 1, argv + argc});
} catch (const std::exception& error) {
  std::cerr << "kalvora-endure: " << error.what() << '\n';
  return 1;
}
