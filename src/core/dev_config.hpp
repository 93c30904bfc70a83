// The developer switches. They ship with every build as resources/DevConfig.json.
#pragma once

#include <string_view>

namespace kalvora {

class JsonFields;

struct DevConfig {
  static constexpr std::string_view dirPath = "Assets/Kalvora/Dev/Resources";
  static constexpr std::string_view objName = "DevConfig";

  // Loaded on first use. A missing or broken asset gives the defaults and an error line.
  static DevConfig& Ins();
  static void Reload();

  // Silences the log when the host reports a release build.
  bool closeDebugLog = true;
  // Keeps the online-earning switch off, whatever the host says.
  bool forceCloseEarn = false;
  bool isUseDevPanel = false;
  // Shows the developer's substitutes in place of the host's ads.
  bool isUseEditorAd = false;
  bool isUseTestKeyBoard = false;
  // Shortens the merge-reward interval to 3 seconds.
  bool isFastComopoundSlider = false;
  // Unlocks fruits without the server, from `unlockFruitMinValue` up.
  bool isUseLocalUnlockFruit = false;
  int unlockFruitMinValue = 0;
  // Feeds the tasks their sample reply.
  bool isUseTask = false;
  // Starts the board with the developer's layout of fruits.
  bool useBlocksLayout = false;
  // Handles every coin-reward reply as a demand for verification.
  bool isForceAfs = false;
  bool isInAdBlocking = false;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
