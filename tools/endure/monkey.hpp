// Plays the game through its real input, without sense or mercy, against a host that misbehaves,
// and quits and starts it now and then. The same seed does the same again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "endure/unruly_host.hpp"
#include "engine/storage/temporary_folder.hpp"

namespace kalvora {

class Monkey {
 public:
  struct Tally {
    int launches = 0;
    int checkups = 0;
    int drops = 0;
    int taps = 0;
  };

  explicit Monkey(std::uint64_t seed, Log::Sink log = {});

  // Throws a std::runtime_error that says what is wrong: a fruit outside the crate, nodes or
  // subscriptions that keep growing, or a board that cannot be played once the host behaves again
  // and the popups are closed.
  Tally Play(double gameSeconds);
  // What Play does every few minutes: lets the host behave, and looks for all of that.
  void Checkup();

 private:
  // What must not keep growing.
  struct Census {
    long nodes = 0;
    long mostRefs = 0;  // To any one object.
  };

  static Census TakeCensus();

  double GameSeconds() const;
  bool Chance(float probability) { return random_.Value() < probability; }
  Vec2 AnyPixel();

  void Restart();
  void Act();
  void Drag();
  bool DropsAFruit();
  void CheckCrate() const;
  void CheckGrowth() const;

  RandomSource random_;
  Log::Sink log_;
  TemporaryFolder folder_;
  std::optional<UnrulyHost> host_;
  std::optional<Driver> driver_;
  std::optional<Bot> bot_;
  Census launchCensus_;
  bool mayExit_ = false;  // Launches without the exit popup last long enough to show growth.
  double secondsBeforeLaunch_ = 0;
  Tally tally_;
};

}  // namespace kalvora
