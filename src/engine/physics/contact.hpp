// How a component hears that its node touches another.
#pragma once

#include <span>
#include <typeinfo>

#include "engine/scene/component.hpp"

namespace kalvora {

class ContactListener;
class Node;

// Valid during the call that it is passed to.
struct Contact {
  struct Listener {
    Ref<Component> component;
    ContactListener* listener;
  };

  // The other node's listener of exactly the class T, if any. Far cheaper than `other.Get<T>()`,
  // which matters, as a full crate reports hundreds of contacts a step.
  template <class T>
  T* Other() const {
    for (const Listener& entry : otherListeners) {
      if (entry.component && typeid(*entry.listener) == typeid(T))
        return static_cast<T*>(entry.listener);
    }
    return nullptr;
  }

  Node& other;
  int pointCount;
  std::span<const Listener> otherListeners;
};

// For a component on a node with a Body. It must be there by the body's first step, and hears while
// it runs. The calls come after the step, so they may destroy, make and change anything; a contact
// whose body has meanwhile been destroyed or deactivated is not reported.
class ContactListener {
 public:
  virtual void OnContactBegin(const Contact& contact) = 0;
  // On every later step while the two touch, also when they rest.
  virtual void OnContactStay(const Contact& contact) = 0;

 protected:
  ~ContactListener() = default;
};

}  // namespace kalvora
