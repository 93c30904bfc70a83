// What the benchmarks share: a game to measure, and a way to report against a budget.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "drive/board_state.hpp"
#include "drive/driver.hpp"
#include "engine/storage/temporary_folder.hpp"

namespace kalvora {

class Fruit;

// A returning player's game on the sandbox, at the main screen.
class Stage {
 public:
  explicit Stage(std::filesystem::path dataFolder = {});

  // Drops in a pile of that many small fruits that do not merge, and lets it settle. Eighty fill
  // the crate; for more it is made wider.
  std::vector<Fruit*> Pile(int count);
  // Fills the crate with fruits of all sizes, as in a long round.
  void FillCrate();

  Driver& driver() { return driver_; }
  float halfWidth() const { return halfWidth_; }

 private:
  TemporaryFolder folder_;
  Driver driver_;
  float halfWidth_ = kCrateHalfWidth;
};

double SteadySeconds();

// Ends a benchmark's line with "1.2x (at most 2x)", and says so if that is over the budget.
void Report(benchmark::State& state, double measured, double budget, std::string_view unit);

}  // namespace kalvora
