// The desktop's stand-in for the Java host, so that all of the game can be played with no account,
// network or real money. It speaks only through the bridge, with the methods and messages of a
// phone's host.
#pragma once

#include <memory>

#include "engine/bridge/host.hpp"
#include "sandbox/settings.hpp"

namespace kalvora::sandbox {

class Session;

class SandboxHost final : public LocalHost {
 public:
  explicit SandboxHost(Overlay overlay = {});
  ~SandboxHost() override;

  // Throws a std::runtime_error if the settings are broken or the ledger cannot be opened.
  void Attach(std::shared_ptr<Mailbox> mailbox) override;
  void Detach() override;
  HostResult Answer(const HostCall& call) override;

 private:
  Overlay overlay_;
  std::unique_ptr<Session> session_;
};

}  // namespace kalvora::sandbox
