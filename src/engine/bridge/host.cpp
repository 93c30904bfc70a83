#include "engine/bridge/host.hpp"

#include <utility>

namespace kalvora {
namespace {

class LocalObject final : public HostObject {
 public:
  explicit LocalObject(LocalHost& host) : host_(host) {}
  HostResult Call(const HostCall& call) override { return host_.Answer(call); }

 private:
  LocalHost& host_;
};

}  // namespace

void Mailbox::Post(HostMessage message) {
  const std::scoped_lock lock(mutex_);
  messages_.push_back(std::move(message));
}

std::vector<HostMessage> Mailbox::TakeAll() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(messages_, {});
}

std::shared_ptr<HostObject> LocalHost::Create(std::string_view) {
  return std::make_shared<LocalObject>(*this);
}

}  // namespace kalvora
