// Class-wide state. What would be a mutable static elsewhere lives in a per-type store of the
// running App, so that a second App in the same process starts from nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/object.hpp"

namespace kalvora {

// The store behind AppState. At most one exists on a thread at a time.
class StateStore : public Object {
 public:
  StateStore();
  ~StateStore() override;

  static StateStore& Current();

  template <class T>
  T& Get() {
    static const std::size_t slot = NewSlot();
    if (slot >= slots_.size() || !slots_[slot]) Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
  }

 private:
  static std::size_t NewSlot();
  void Keep(std::size_t slot, std::shared_ptr<void> state);

  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> states_;  // In order of creation.
};

// The running App's one T, made on first use. T's destructor must not ask for state.
template <class T>
T& AppState() {
  return StateStore::Current().Get<T>();
}

// The owner for callbacks of class-wide code: it lives as long as the App.
inline const Object* AppOwner() { return &StateStore::Current(); }

}  // namespace kalvora
