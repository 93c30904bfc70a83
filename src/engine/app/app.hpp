// One run of the game. The App owns all state and runs the frames; the clock, the random seed,
// input, drawing, sound and the host are handed to it, so it runs the same with a window or
// without, and the same seed and input give the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/device.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"

namespace kalvora {

class AudioDevice;
class Host;

// What an App is given. All that it points to must outlive the App.
struct Platform {
  Device* device = nullptr;
  AudioDevice* audio = nullptr;  // Without one the game is silent.
  Host* host = nullptr;          // Without one the bridge answers neutrally.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  Log::Sink log;
  // Hears what the player must be told even while the log is off.
  std::function<void(const std::string&)> notify;
};

class App {
 public:
  // Opens the saved state; throws a std::runtime_error with one clear line if it cannot.
  explicit App(Platform platform);
  // Quits as a player would: suspends, destroys the scene and saves.
  ~App();

  // Connects the host, runs `beforeFirstScene` and builds and starts the scene.
  void Launch(std::string scene, const std::function<void()>& beforeFirstScene = {});

  // Everything in a frame but the drawing.
  void Frame(double seconds);

  // The App goes to the background: the game saves what it must.
  void Suspend();

 private:
  StateStore state_;
};

}  // namespace kalvora
