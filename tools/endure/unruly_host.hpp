// The sandbox behind a bad line: while it misbehaves, the server's replies are delayed, dropped,
// repeated, reordered, truncated and mistyped.
#pragma once

#include "engine/base/object.hpp"
#include "engine/base/random.hpp"
#include "sandbox/sandbox_host.hpp"

namespace kalvora {

class UnrulyHost final : public LocalHost, public Object {
 public:
  UnrulyHost(std::uint64_t seed, std::string sandboxSettings);

  // The longest that a reply is held up.
  static constexpr float kMaxDelaySeconds = 20;

  bool misbehaving = false;

  void Attach(std::shared_ptr<Mailbox> mailbox) override;
  void Detach() override { sandbox_.Detach(); }
  HostResult Answer(const HostCall& call) override { return sandbox_.Answer(call); }

 private:
  void Relay();
  void Mangle(HostMessage reply);
  void PostLate(HostMessage reply);
  std::string Mistyped(const std::string& payload);

  RandomSource random_;
  sandbox::SandboxHost sandbox_;
  std::shared_ptr<Mailbox> fromSandbox_ = std::make_shared<Mailbox>();
  std::shared_ptr<Mailbox> toGame_;
};

}  // namespace kalvora
