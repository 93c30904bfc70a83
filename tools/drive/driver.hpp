// The whole game without a window, on a simulated clock, steered through its real input. It serves
// the play tests, screenshots, and reproducing a report. What it cannot do it throws as a
// std::runtime_error.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/inspect.hpp"
#include "engine/app/app.hpp"
#include "engine/app/simulated_device.hpp"
#include "engine/bridge/recording_host.hpp"
#include "engine/input/input.hpp"
#include "engine/sdl/screenshot.hpp"

namespace kalvora {

struct DriverOptions {
  enum class HostKind { sandbox, manual };

  std::filesystem::path dataFolder;
  HostKind host = HostKind::sandbox;
  // Takes the place of either, with no recorder in front of it.
  Host* ownHost = nullptr;
  // JSON that is laid over the sandbox's settings.
  std::string sandboxSettings;
  std::uint64_t seed = 1;
  double now = 1'800'000'000;
  std::string language = "en";
  Vec2 size{1080, 1920};
  // DevConfig fields, each as "name=value".
  std::vector<std::string> dev;
  Log::Sink log;
};

constexpr auto EnumNames(DriverOptions::HostKind) { return std::array{"sandbox", "manual"}; }

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr char kReceiverNode[] = "VantorAdverManager";

  // Makes the App, so that preferences can be written; the game waits for Launch.
  explicit Driver(DriverOptions options);
  // Quits as a player would.
  ~Driver();

  // Starts the game and runs its first frame. If that fails, the game is left half made, and
  // nothing more can be done with it.
  void Launch();
  bool IsLaunched() const { return launched_; }
  // Why the launch failed, if it did.
  const std::optional<std::string>& LaunchFailure() const { return launchFailure_; }

  void Step(double seconds);
  void StepFrames(int count = 1);

  // The pointer, in pixels from the top left. One frame each.
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release();
  // Presses and releases a control through the real hit test; see FindVisible for the path.
  void Tap(std::string_view path);
  void TapMiddleOf(const Node& node);
  void Type(std::string text);
  void PressKey(Key key);

  // A message from the host; one frame.
  void Send(std::string message, std::string payload = "", std::string node = kReceiverNode);
  // What a query returns from now on: "isReady", or "getCloudParam:use_new_ui".
  void Answer(std::string query, std::string value);
  // The bridge calls since the last time, without the reads of online parameters.
  std::vector<HostCall> TakeCalls();

  void Shot(const std::filesystem::path& pngFile);

  SimulatedDevice& device() { return device_; }
  App& app() { return *app_; }
  Screenshot& screenshot() { return screenshot_; }

 private:
  void Report(Input::Report report);

  SimulatedDevice device_;
  std::unique_ptr<LocalHost> sandbox_;
  RecordingHost host_;
  Screenshot screenshot_;
  std::optional<App> app_;
  bool launched_ = false;
  std::optional<std::string> launchFailure_;
};

}  // namespace kalvora
