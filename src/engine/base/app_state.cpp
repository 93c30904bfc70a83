/*
 * Gives each thread its one running store and hands out the slot numbers of the states.
 */
#include "engine/base/app_state.hpp"

#include <atomic>
#include <stdexcept>

namespace kalvora {
namespace {

thread_local StateStore* current = nullptr;

}  // namespace

StateStore::StateStore() {
  if (current) throw std::logic_error("another App is running on this thread");
  current = this;
}

StateStore::~StateStore() {
  Expire();
  // Cleared before the states go, newest first, so a destructor that asks for state meets the
  // throw in Current().
  current = nullptr;
  while (!states_.empty()) states_.pop_back();
}

StateStore& StateStore::Current() {
  if (!current) throw std::logic_error("no App is running on this thread");
  return *current;
}

std::size_t StateStore::NewSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

void StateStore::Keep(std::size_t slot, std::shared_ptr<void> state) {
  // Slot numbers are shared by the whole process, so a store whose first state has slot 5 leaves 0
  // to 4 null.
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = state.get();
  states_.push_back(std::move(state));
}

}  // namespace kalvora
