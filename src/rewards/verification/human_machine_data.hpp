// The result of the host's human-machine verification.
#pragma once

#include <string>

namespace kalvora {

class JsonFields;

// The host also sends a message, which the game does not read and so does not check.
struct HumanMachineData {
  static constexpr int kFailed = 0;  // The player may try again.
  static constexpr int kPassed = 1;
  static constexpr int kFailedForGood = 2;

  // A sample reply, for the developer panel.
  static std::string GetEditorData_Str(int pass);

  int pass = kFailed;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
