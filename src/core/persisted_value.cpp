#include "core/persisted_value.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/prefs.hpp"

namespace kalvora {
namespace {

void Store(std::string_view key, int value) { Prefs::SetInt(key, value); }
void Store(std::string_view key, float value) { Prefs::SetFloat(key, value); }
void Store(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }

}  // namespace

template <class T>
T PersistedValue<T>::value() const {
  if constexpr (std::is_same_v<T, bool>) {
    return Prefs::GetInt(key_) == 1;
  } else {
    const T* stored = std::get_if<T>(Prefs::Find(key_));
    return stored ? *stored : T{};
  }
}

template <class T>
void PersistedValue<T>::SetValue(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    Store(key_, value ? 1 : 0);
    Log::Info("{} value:{} int:{}", name(), value ? "True" : "False", Prefs::GetInt(key_));
  } else {
    if (value == this->value()) return;
    Store(key_, value);
  }
  OnValueChanged(value);
}

template class PersistedValue<int>;
template class PersistedValue<bool>;
template class PersistedValue<float>;
template class PersistedValue<std::string>;

}  // namespace kalvora
