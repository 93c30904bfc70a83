// The game's end of the bridge to its host (see host.hpp). Any host counts as being on Android;
// with none, calls do nothing and answer false, 0 or no text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bridge/host.hpp"

namespace kalvora {

// An object of the host. Arguments are texts, int32_t, int64_t, float or double, and the host's
// method is chosen by their exact types.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::string_view className);

  explicit operator bool() const { return object_ != nullptr; }

  template <class... Args>
  void Call(std::string_view method, const Args&... args) const {
    Invoke(Describe(HostCall::Returns::Void, method, args...));
  }

  template <class... Args>
  bool CallBool(std::string_view method, const Args&... args) const {
    return Query<bool>(Describe(HostCall::Returns::Bool, method, args...)).value_or(false);
  }

  template <class... Args>
  int CallInt(std::string_view method, const Args&... args) const {
    return Query<std::int32_t>(Describe(HostCall::Returns::Int, method, args...)).value_or(0);
  }

  template <class... Args>
  std::optional<std::string> CallText(std::string_view method, const Args&... args) const {
    return Query<std::string>(Describe(HostCall::Returns::Text, method, args...));
  }

  // Calls a class-wide method without arguments and drops its result.
  void CallStatic(std::string_view method) const;

 private:
  template <class T>
  static HostArgument ToArgument(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      return HostArgument(std::in_place_type<T>, value);
    }
  }

  template <class... Args>
  static HostCall Describe(HostCall::Returns returns, std::string_view method,
                           const Args&... args) {
    return {std::string(method), {ToArgument(args)...}, returns};
  }

  template <class T>
  std::optional<T> Query(const HostCall& call) const {
    HostResult result = Invoke(call);
    T* value = std::get_if<T>(&result);
    return value ? std::optional<T>(std::move(*value)) : std::nullopt;
  }

  HostResult Invoke(const HostCall& call) const;

  std::shared_ptr<HostObject> object_;
};

// A component with this interface hears the host's messages to its node.
class MessageReceiver {
 public:
  // False if it has no handler of that name.
  virtual bool OnMessage(const std::string& name, const std::string& payload) = 0;

 protected:
  ~MessageReceiver() = default;
};

namespace Bridge {

// For the App.
void Connect(Host* host);
void Disconnect();
void DeliverMessages();

}  // namespace Bridge
}  // namespace kalvora
