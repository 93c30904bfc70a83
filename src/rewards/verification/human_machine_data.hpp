// The result of the host's human-machine verification.
#pragma once

#include <string>

namespace kalvora {

class JsonFields;

struct HumanMachineData {
  static constexpr int kFailed = 0;  // The player may try again.
  static constexpr int kPassed = 1;
  static constexpr int kFailedForGood = 2;

  // A sample reply, for the developer panel.
  static std::string GetEditorData_Str(int pass);

  int pass = kFailed;
  std::string message;

  void Describe(JsonFields& field);
};

}  // namespace kalvora
