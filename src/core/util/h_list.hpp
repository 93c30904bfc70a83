// A list that tells its owner about every change. It is read like a vector and changed only
// through the operations that raise the callbacks.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/callback.hpp"
#include "engine/base/log.hpp"

namespace kalvora {

template <class T>
class H_List {
 public:
  Callback<const T&> addAction;
  Callback<const T&> removeAction;
  Callback<const T&> changeAction;  // Follows each of the two above.
  Action clearAction;

  void Add(T item) {
    items_.push_back(item);
    Raise(addAction, item);
  }

  void AddRanage(std::span<const T> items) {
    const std::vector<T> added(items.begin(), items.end());
    items_.insert(items_.end(), added.begin(), added.end());
    for (const T& item : added) Raise(addAction, item);
  }

  // Removes the first equal item. The callbacks are raised even if there is none.
  void Remove(T item) {
    if (const auto found = std::find(begin(), end(), item); found != end()) items_.erase(found);
    Raise(removeAction, item);
  }

  // The callbacks are raised while the items are still listed. A range that is not wholly inside
  // the list gives an error line and changes nothing.
  void RemoveRange(int index, int count) {
    if (!Holds(index, count)) return Log::Error("The list has no {} items at {}", count, index);
    const std::vector<T> removed(begin() + index, begin() + index + count);
    for (const T& item : removed) Raise(removeAction, item);
    if (Holds(index, count)) items_.erase(begin() + index, begin() + index + count);
  }

  void Clear() {
    items_.clear();
    clearAction();
  }

  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int index) const { return items_.at(index); }
  auto begin() const { return items_.cbegin(); }
  auto end() const { return items_.cend(); }

 private:
  bool Holds(int index, int count) const {
    return index >= 0 && count >= 0 && count <= Count() - index;
  }

  void Raise(const Callback<const T&>& action, const T& item) const {
    action(item);
    changeAction(item);
  }

  std::vector<T> items_;
};

}  // namespace kalvora
