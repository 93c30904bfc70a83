// The fixture for tests that need an App but not the whole game: an empty scene on a simulated
// device, with a recording host and a log that can be read back.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/app/simulated_device.hpp"
#include "engine/bridge/recording_host.hpp"
#include "engine/scene/node.hpp"
#include "engine/sdl/screenshot.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "support/recording_audio_device.hpp"

namespace kalvora {

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { Restart(); }

  // Quits the App and makes a new one on the same data folder, from `platform`.
  void Restart();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  // Adds a resource for this test, or hides a shipped one: `name` has its ending.
  void WriteResource(const std::string& name, std::string_view content);
  // Instantiates a template written in the test.
  Node& Build(std::string_view xml, Node* parent = nullptr);

  // Draws the screen into a PNG file, for a look at it.
  void Shot(const std::filesystem::path& file) { screenshot.Save(file); }

  // A database file as another program or build would leave it, made by those statements.
  static void WriteDatabase(const std::filesystem::path& file,
                            const std::vector<const char*>& statements);

  // Whether any line of the log holds the text.
  bool Logged(std::string_view text) const;

  TemporaryFolder folder;
  SimulatedDevice device;
  RecordingAudioDevice audio;
  RecordingHost host;
  std::vector<std::string> log;
  std::vector<std::string> errors;   // The log's error lines.
  std::vector<std::string> notices;  // What the player was told.
  Platform platform{
      .device = &device, .audio = &audio, .host = &host, .dataFolder = folder.path() / "data"};
  std::optional<App> app;
  Screenshot screenshot;

 private:
  int templateCount_ = 0;
};

}  // namespace kalvora
