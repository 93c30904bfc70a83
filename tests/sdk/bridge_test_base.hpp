// The fixture for tests that play the host's part by hand.
#pragma once

#include <fmt/ranges.h>

#include "sdk/registration.hpp"
#include "sdk/startup/vantor_initialize_settings.hpp"
#include "support/engine_test.hpp"

namespace kalvora {

class BridgeTestBase : public EngineTest {
 protected:
  using Texts = std::vector<std::string>;

  void StartSdk() {
    RegisterSdk();
    VantorInitializeSettings::Initialize();
  }

  // Sends the receiver a message and runs the frame that delivers it.
  void Receive(const std::string& name, const std::string& payload = "") {
    host.Send({"VantorAdverManager", name, payload});
    RunFrames();
  }

  // The calls since the last time, each as "method(first, second)".
  Texts AllCalls() {
    Texts calls;
    for (const HostCall& call : host.TakeCalls()) {
      Texts args;
      for (const HostArgument& arg : call.args) {
        args.push_back(std::visit([](const auto& value) { return fmt::format("{}", value); }, arg));
      }
      calls.push_back(fmt::format("{}({})", call.method, fmt::join(args, ", ")));
    }
    return calls;
  }

  // The same without parameter reads and analytics.
  Texts Calls() {
    Texts calls = AllCalls();
    std::erase_if(calls, [](const std::string& call) {
      return call.starts_with("getCloudParam") || call.starts_with("recordEvent");
    });
    return calls;
  }
};

}  // namespace kalvora
