// The fixture for tests of the sandbox host alone: the test stands where the game would.
#pragma once

#include "engine/bridge/bridge.hpp"
#include "sandbox/sandbox_host.hpp"
#include "support/engine_test.hpp"

namespace kalvora::sandbox {

class SandboxTest : public EngineTest {
 protected:
  SandboxTest() { Configure(""); }
  ~SandboxTest() override { app.reset(); }

  // Restarts on the same data, with that JSON laid over the settings.
  void Configure(std::string overlay);

  template <class... Args>
  static void Call(std::string_view method, const Args&... args) {
    JavaObject("Host").Call(method, args...);
  }

  // The names of the messages since the last time, in order.
  std::vector<std::string> Messages();
  // That of the newest message of that name since then.
  std::string PayloadOf(std::string_view message) const;

 private:
  std::unique_ptr<SandboxHost> sandbox_;
  std::vector<HostMessage> heard_;
};

}  // namespace kalvora::sandbox
