/*
 * Routes a call from the game to the handler registered under its method's name. Commands and
 * requests are wrapped until they fit the same table as queries: a request is a command that gives
 * nothing at once and later sends its payload through the mailbox. Features must therefore
 * register before the game calls.
 */
#include "sandbox/session.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/time/timer.hpp"

namespace kalvora::sandbox {
namespace {

constexpr int kServerFailureCode = 500;

}  // namespace

Session::Session(Settings settings, std::shared_ptr<Mailbox> mailbox)
    : settings(std::move(settings)),
      random(Random().Range(0, std::numeric_limits<int>::max())),
      mailbox_(std::move(mailbox)) {}

void Session::OnQuery(std::string method, std::function<HostResult(const Request&)> answer) {
  methods_[std::move(method)] = std::move(answer);
}

void Session::OnCommand(std::string method, std::function<void(const Request&)> act) {
  OnQuery(std::move(method), [act](const Request& request) {
    act(request);
    return HostResult{};
  });
}

void Session::OnRequest(std::string method, std::string reply,
                        std::function<std::string(const Request&)> serve) {
  OnCommand(std::move(method), [this, reply, serve](const Request& request) {
    std::string payload;
    try {
      // The reply waits until the transaction is over. If a DatabaseError comes out of it, even
      // after serve has set the payload, the error envelope takes that payload's place.
      ledger.database().Transaction([&] { payload = serve(request); });
    } catch (const DatabaseError& error) {
      payload = ErrorEnvelope(kServerFailureCode, error.what());
    }
    Reply(reply, std::move(payload));
  });
}

HostResult Session::Answer(const HostCall& call) {
  const auto method = methods_.find(call.method);
  if (method == methods_.end()) {
    Log::Warning("sandbox: unknown method {}", call.method);
    return {};
  }
  // A request catches its own DatabaseError and still replies; what is caught here comes from
  // queries and commands, whose caller gets an empty result.
  try {
    return method->second(Request(call));
  } catch (const DatabaseError& error) {
    Log::Error("sandbox: {} failed: {}", call.method, error.what());
    return {};
  }
}

void Session::Reply(std::string message, std::string payload, std::string node) {
  // The lambda holds copies of the strings, since it runs after this call has returned.
  Timer::After(settings.replyDelaySeconds, {this, [=, this] { Post(message, payload, node); }});
}

void Session::Post(std::string message, std::string payload, std::string node) {
  mailbox_->Post({std::move(node), std::move(message), std::move(payload)});
}

std::string ErrorEnvelope(int code, const std::string& message, const std::string& scene) {
  return WriteJson({{"exception_data", {{"message", message}, {"code", code}}},
                    {"query_duration", 0},
                    {"sceneParams", scene}});
}

}  // namespace kalvora::sandbox
