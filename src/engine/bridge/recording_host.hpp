// A host for tests and the driver. It records every call, answers queries as it was told to and
// sends what it is given. It may stand in front of another host, which then does the rest.
#pragma once

#include <map>

#include "engine/bridge/host.hpp"

namespace kalvora {

class RecordingHost final : public LocalHost {
 public:
  explicit RecordingHost(LocalHost* behind = nullptr) : behind_(behind) {}

  // `query` is "method", or "method:first argument", which wins over it. The text is read as
  // whatever the call returns.
  void SetAnswer(std::string query, std::string text);
  void Send(HostMessage message);

  // The calls since the last time, in order.
  std::vector<HostCall> TakeCalls();

  void Attach(std::shared_ptr<Mailbox> mailbox) override;
  void Detach() override;
  HostResult Answer(const HostCall& call) override;

 private:
  const std::string* FindAnswer(const HostCall& call) const;

  LocalHost* behind_;
  std::shared_ptr<Mailbox> mailbox_;
  std::map<std::string, std::string> answers_;
  std::vector<HostCall> calls_;
};

}  // namespace kalvora
