#include "engine/bridge/bridge.hpp"

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora {
namespace {

struct Connection {
  Host* host = nullptr;
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
};

bool Deliver(const HostMessage& message) {
  const Node* node = Scene::Find(message.node);
  auto* receiver = node ? node->Get<MessageReceiver>() : nullptr;
  return receiver && receiver->OnMessage(message.name, message.payload);
}

}  // namespace

JavaObject::JavaObject(std::string_view className) {
  if (Host* host = AppState<Connection>().host) object_ = host->Create(className);
}

void JavaObject::CallStatic(std::string_view method) const {
  Invoke({.method = std::string(method), .isStatic = true});
}

HostResult JavaObject::Invoke(const HostCall& call) const {
  return object_ ? object_->Call(call) : HostResult{};
}

void Bridge::Connect(Host* host) {
  Connection& connection = AppState<Connection>();
  connection.host = host;
  if (host) host->Attach(connection.mailbox);
}

void Bridge::Disconnect() {
  if (Host* host = std::exchange(AppState<Connection>().host, nullptr)) host->Detach();
}

void Bridge::DeliverMessages() {
  for (const HostMessage& message : AppState<Connection>().mailbox->TakeAll()) {
    if (!Deliver(message)) Log::Warning("Nobody takes {}.{}", message.node, message.name);
  }
}

}  // namespace kalvora
