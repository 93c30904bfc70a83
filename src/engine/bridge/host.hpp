// The other end of the bridge: Java on a phone, the sandbox on the desktop, a recorder in tests.
// The game calls a host's objects by method name, and the host answers later with messages for
// named nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvora {

using HostArgument = std::variant<std::string, std::int32_t, std::int64_t, float, double>;

// Nothing is the neutral answer to every call, and also a null text.
using HostResult = std::variant<std::monostate, bool, std::int32_t, std::string>;

struct HostCall {
  enum class Returns { Void, Bool, Int, Text };

  std::string method;
  std::vector<HostArgument> args;
  Returns returns = Returns::Void;
  bool isStatic = false;
};

struct HostMessage {
  std::string node;
  std::string name;
  std::string payload;
};

// Carries messages from any thread to the main one, where the next frame delivers them.
class Mailbox {
 public:
  void Post(HostMessage message);
  std::vector<HostMessage> TakeAll();

 private:
  std::mutex mutex_;
  std::vector<HostMessage> messages_;
};

// An instance of one of the host's classes.
class HostObject {
 public:
  virtual ~HostObject() = default;
  virtual HostResult Call(const HostCall& call) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Brackets the life of an App, whose services the host may use in between.
  virtual void Attach(std::shared_ptr<Mailbox> mailbox) = 0;
  virtual void Detach() {}

  // Null if the host has no such class.
  virtual std::shared_ptr<HostObject> Create(std::string_view className) = 0;
};

// A host inside this process, whose objects all lead to one Answer.
class LocalHost : public Host {
 public:
  std::shared_ptr<HostObject> Create(std::string_view className) final;
  virtual HostResult Answer(const HostCall& call) = 0;
};

}  // namespace kalvora
