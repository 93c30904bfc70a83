// Named values that live in the preference store, under "kalvora" plus the name, and tell their
// subscribers when they change. The object holds no copy: it reads and writes the store.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.hpp"

namespace kalvora {

inline constexpr std::string_view kPersistedKeyPrefix = "kalvora";

template <class T>
class PersistedValue {
 public:
  explicit PersistedValue(std::string_view name) : key_(std::string(kPersistedKeyPrefix) += name) {}

  // Raised after the store has been written.
  Event<const T&> OnValueChanged;

  // 0, false or empty while the key is absent.
  T value() const;
  // Does nothing if the value stays the same, except that a bool raises its event on every set.
  void SetValue(T value);

  std::string_view name() const {
    return std::string_view(key_).substr(kPersistedKeyPrefix.size());
  }

 private:
  std::string key_;
};

using Data = PersistedValue<int>;
using DataBool = PersistedValue<bool>;
using DataFloat = PersistedValue<float>;
using DataString = PersistedValue<std::string>;

}  // namespace kalvora
