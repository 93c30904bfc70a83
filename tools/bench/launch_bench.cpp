// The real program against a bare SDL window of the same size, on the same video driver: the
// display's if there is one, and else the off-screen one. The game starts with a saved full crate.

#include <cstdio>
#include <cstdlib>

#include "bench/stage.hpp"

namespace kalvora {
namespace {

struct Sample {
  double launchSeconds = 0;
  double peakMebibytes = 0;
  int width = 0;
  int height = 0;
};

class Contest {
 public:
  Contest() {
    Stage(saved_.path()).FillCrate();
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    // By way of the environment, so that no path can upset the shell.
    setenv("PROBE", KALVORA_FRAME_PROBE, 1);
    setenv("GAME", KALVORA_PROGRAM, 1);
    setenv("BARE", KALVORA_BARE_WINDOW, 1);
    setenv("DATA", saved_.path().c_str(), 1);
  }

  // The game's sample, then the bare window's.
  std::pair<Sample, Sample> Run(int frames) const {
    const Sample game = Watch(R"("$GAME" --data "$DATA")", frames);
    return {game, Watch(fmt::format(R"("$BARE" {} {})", game.width, game.height), frames)};
  }

 private:
  static Sample Watch(const std::string& program, int frames) {
    const std::string command =
        fmt::format(R"(KALVORA_PROBE_FRAMES={} LD_PRELOAD="$PROBE" exec {})", frames, program);
    const double start = SteadySeconds();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"),
                                                                 pclose);
    Sample sample;
    if (!output || std::fscanf(output.get(), "%lf %lf %d %d", &sample.launchSeconds,
                               &sample.peakMebibytes, &sample.width, &sample.height) != 4) {
      throw std::runtime_error("no frame came from " + program);
    }
    sample.launchSeconds -= start;
    sample.peakMebibytes /= 1024;
    return sample;
  }

  TemporaryFolder saved_;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void LaunchAgainstBareWindow(benchmark::State& state) {
  const Contest contest;
  std::vector<double> gameSeconds;
  std::vector<double> bareSeconds;
  for (auto _ : state) {
    const auto [game, bare] = contest.Run(1);
    gameSeconds.push_back(game.launchSeconds);
    bareSeconds.push_back(bare.launchSeconds);
    state.SetIterationTime(game.launchSeconds);
  }
  state.counters["bare_ms"] = Median(bareSeconds) * 1000;
  Report(state, Median(gameSeconds) / Median(bareSeconds), 1.5, "x");
}

void MemoryAboveBareWindow(benchmark::State& state) {
  constexpr int kFramesIntoTheBoard = 360;
  const Contest contest;
  for (auto _ : state) {
    const auto [game, bare] = contest.Run(kFramesIntoTheBoard);
    state.counters["bare_MiB"] = bare.peakMebibytes;
    Report(state, game.peakMebibytes - bare.peakMebibytes, 64, " MiB");
  }
}

BENCHMARK(LaunchAgainstBareWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryAboveBareWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kalvora
