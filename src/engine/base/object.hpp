// Lifetimes. Whatever outlives a call refers to an Object through a Ref, which reads null once
// the object is gone, so that nothing in the game can dangle.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace kalvora {

// Something that can be referred to, and that can own subscriptions, timers and tweens.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return *alive_; }
  // How many links, subscriptions, timers and tweens refer to it; for finding leaks.
  long RefCount() const { return alive_.use_count() - 1; }

 protected:
  // Ends the object's life ahead of its memory.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void FailOnNullRef();

// A pointer that reads null from the moment its object is destroyed. Following a null Ref is a
// programming error and stops the program.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) alive_ = static_cast<const Object*>(object)->alive_;
  }

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) FailOnNullRef();
    return *object_;
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// The object with which a subscription, timer, tween or callback dies.
using Owner = Ref<const Object>;

}  // namespace kalvora
