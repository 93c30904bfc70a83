// A multicast event. Subscribers are called in the order in which they subscribed and are dropped
// when their owner dies, so nobody has to unsubscribe on destruction.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.hpp"

namespace kalvora {

// Anything may happen inside a subscriber, also the event's own destruction. One that subscribes
// during a dispatch is first called by the next; one that unsubscribes is not called again.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  // Takes what a Callback takes: `(this, [this] { ... })` or `(this, &Class::Method)`.
  template <class T, class Function>
  void Subscribe(T* owner, Function function) {
    Subscribe(Callback<Args...>(owner, std::move(function)));
  }

  void Subscribe(Callback<Args...> callback) {
    if (!list_) list_ = std::make_shared<List>();
    if (list_->dispatches == 0) {
      std::erase_if(list_->callbacks, [](const auto& subscriber) { return !subscriber; });
    }
    list_->callbacks.push_back(std::move(callback));
  }

  // Ends every subscription of `owner`.
  void Unsubscribe(const Object* owner) {
    if (!list_) return;
    for (auto& callback : list_->callbacks) {
      if (callback.owner() == owner) callback = nullptr;
    }
  }

  void Clear() {
    if (!list_) return;
    for (auto& callback : list_->callbacks) callback = nullptr;
  }

  void operator()(Args... args) const {
    if (!list_) return;
    const std::shared_ptr<List> list = list_;
    ++list->dispatches;
    for (std::size_t i = 0, count = list->callbacks.size(); i < count; ++i) {
      list->callbacks[i](args...);
    }
    --list->dispatches;
  }

 private:
  struct List {
    std::vector<Callback<Args...>> callbacks;
    int dispatches = 0;
  };

  std::shared_ptr<List> list_;
};

}  // namespace kalvora
