// The game's window, and the loop that plays an App in it: events in, a frame, a picture, and a
// sleep until the next frame is due. While the window is out of sight, no frames run and no
// sound plays.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kalvora {

class App;
class Device;

class Window {
 public:
  struct Settings {
    std::string title;
    std::string icon;      // A sprite's name.
    std::string language;  // Stands in for the system's, unless it is empty.
  };

  // Starts SDL, which runs until the window is gone, and makes the window without showing it yet.
  // Throws a std::runtime_error with one clear line if it cannot.
  explicit Window(Settings settings);
  ~Window();

  Device& device();

  // Shows the window, calls `launch` and runs frames until the player or the game quits.
  void Play(App& app, const std::function<void(App&)>& launch);

 private:
  class Loop;

  std::unique_ptr<Loop> loop_;
};

// The folder in which this user's saved state of a program belongs. Throws if there is none.
std::filesystem::path UserDataFolder(const std::string& program);

}  // namespace kalvora
