// What the sandbox's features share while an App runs: the settings, the ledger, the table of the
// methods that they answer, and the way back to the game.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/object.hpp"
#include "engine/base/random.hpp"
#include "engine/bridge/host.hpp"
#include "sandbox/coin_rewards.hpp"
#include "sandbox/ledger.hpp"
#include "sandbox/settings.hpp"

namespace kalvora::sandbox {

// The arguments of a call. One that is missing or of another type reads as empty or 0.
class Request {
 public:
  explicit Request(const HostCall& call) : call_(call) {}

  std::string Text(std::size_t index) const { return Get<std::string>(index); }
  int Int(std::size_t index) const { return Get<std::int32_t>(index); }
  float Float(std::size_t index) const { return Get<float>(index); }

 private:
  template <class T>
  T Get(std::size_t index) const {
    const T* value = index < call_.args.size() ? std::get_if<T>(&call_.args[index]) : nullptr;
    return value ? *value : T{};
  }

  const HostCall& call_;
};

class Session : public Object {
 public:
  static constexpr char kReceiver[] = "VantorAdverManager";

  Session(Settings settings, std::shared_ptr<Mailbox> mailbox);

  const Settings settings;
  Ledger ledger;
  RandomSource random;
  RewardRules rewardRules;

  // A method that answers at once.
  void OnQuery(std::string method, std::function<HostResult(const Request&)> answer);
  // A method without a result.
  void OnCommand(std::string method, std::function<void(const Request&)> act);
  // A request to the server. `serve` runs in one transaction, and what it gives is sent as the
  // message `reply` once that is committed. If the ledger fails, the reply is an error envelope.
  void OnRequest(std::string method, std::string reply,
                 std::function<std::string(const Request&)> serve);

  HostResult Answer(const HostCall& call);

  // Sends a message after the reply delay. Messages arrive in the order in which they were sent.
  void Reply(std::string message, std::string payload = "", std::string node = kReceiver);
  // Sends a message for the next frame.
  void Post(std::string message, std::string payload = "", std::string node = kReceiver);

 private:
  std::shared_ptr<Mailbox> mailbox_;
  std::map<std::string, std::function<HostResult(const Request&)>> methods_;
};

// A server's refusal or failure, as the host hands it on.
std::string ErrorEnvelope(int code, const std::string& message, const std::string& scene = "");

}  // namespace kalvora::sandbox
