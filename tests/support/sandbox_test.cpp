/*
 * The fixture runs a real SandboxHost under an App and puts listening nodes in the scene to
 * collect what the host sends back. Tests then read the collected messages by name or payload.
 */
#include "support/sandbox_test.hpp"

namespace kalvora::sandbox {
namespace {

class Listener : public Component, public MessageReceiver {
 public:
  explicit Listener(std::vector<HostMessage>& heard) : heard_(heard) {}

  bool OnMessage(const std::string& name, const std::string& payload) override {
    heard_.push_back({node().name(), name, payload});
    return true;
  }

 private:
  std::vector<HostMessage>& heard_;
};

}  // namespace

void SandboxTest::Configure(std::string overlay) {
  // The App goes first, since it was made with a pointer to the host that the next line destroys.
  app.reset();
  sandbox_ = std::make_unique<SandboxHost>(Overlay{"overlay", std::move(overlay)});
  platform.host = sandbox_.get();
  Restart();
  // Restart leaves a new scene, so the receiving nodes are made again each time.
  for (const char* name : {"VantorAdverManager", "AdEventJson", "TaskMgr"}) {
    Node::Create(name).Add<Listener>(heard_);
  }
}

std::vector<std::string> SandboxTest::Messages() {
  std::vector<std::string> names;
  for (const HostMessage& message : std::exchange(heard_, {})) names.push_back(message.name);
  return names;
}

std::string SandboxTest::PayloadOf(std::string_view message) const {
  // Searches from the back for the newest match and removes nothing; only Messages empties the
  // list.
  const auto match = std::ranges::find(heard_.rbegin(), heard_.rend(), message, &HostMessage::name);
  return match == heard_.rend() ? "no such message" : match->payload;
}

}  // namespace kalvora::sandbox
