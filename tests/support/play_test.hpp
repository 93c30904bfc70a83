// The fixture for tests that play the whole game through the driver. A test sets `options`, then
// calls Launch or one of the ways to the main screen. The host is the manual one unless it asks
// for the sandbox.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/board_state.hpp"
#include "drive/driver.hpp"
#include "engine/storage/temporary_folder.hpp"

namespace kalvora {

class PlayTest : public testing::Test {
 protected:
  PlayTest();

  // The driver, made from `options` on first use. Before Launch it takes answers and preferences.
  Driver& game();
  // Quits as a player would; the next use of game() is a new process on the same data.
  void Quit();

  void UseSandbox(std::string settings = "");
  void Launch() { game().Launch(); }
  // Launches and passes the loading screen, as a new player, whom the guide awaits.
  void StartAsNewPlayer();
  // The same for a player who has been through the guide. The calls so far are forgotten.
  void StartPlaying();

  // A user-info reply: a plain player, with the keys of the JSON object `changes` replaced.
  static std::string UserInfo(std::string_view changes = "{}");
  // The manual host plays a rewarded video that the game has asked for.
  void PlayVideo(bool watchedToEnd = true);

  static std::vector<std::string> Popups() { return ReadBoardState().popups; }
  static bool IsShown(std::string_view path) { return FindVisible(path) != nullptr; }
  // The first text at or below a visible node.
  static std::string TextOf(std::string_view path);
  // The texts on the screen that do not fit their boxes or lack a glyph.
  static std::vector<std::string> OverflowingTexts();

  // The arguments, as JSON, of each call of that method since the last time that it was asked for.
  std::vector<std::string> CallsTo(std::string_view method);
  // The methods called since the last time, in order.
  std::vector<std::string> MethodsCalled();

  bool Logged(std::string_view text) const;

  TemporaryFolder folder;
  DriverOptions options;
  std::vector<std::string> log;

 private:
  void CollectCalls();

  std::vector<HostCall> calls_;
  std::unique_ptr<Driver> game_;
};

}  // namespace kalvora
