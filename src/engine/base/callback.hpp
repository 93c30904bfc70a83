// A stored function that names its owner and does nothing once the owner is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object.hpp"

namespace kalvora {

// Written `{this, [this] { ... }}` or `{this, &Class::Method}`. An empty callback may be called.
// A function that has no use for the arguments may leave all of them out.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(
      const Object* owner, Function function)
      : owner_(owner), function_(std::make_shared<Stored>(Adapt(std::move(function)))) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
      : Callback(static_cast<const Object*>(owner), std::bind_front(method, owner)) {}

  explicit operator bool() const { return owner_ && function_; }
  const Object* owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // It may replace or destroy this very callback.
    (*function)(std::forward<Args>(args)...);
  }

 private:
  using Stored = std::function<void(Args...)>;

  template <class Function>
  static Stored Adapt(Function function) {
    if constexpr (std::invocable<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  Owner owner_;
  std::shared_ptr<Stored> function_;
};

using Action = Callback<>;

}  // namespace kalvora
