// Turns the SDK layer's JSON texts into records and back. engine/json/record.hpp says how a record
// is declared.
#pragma once

#include "engine/json/record.hpp"

namespace kalvora::JsonHelper {

// Nothing if the text does not parse or is not a T.
template <class T>
std::optional<T> ToObj(std::string_view json) {
  return JsonFields::Read<T>(json);
}

template <class T>
std::string ToJson(const T& obj) {
  return JsonFields::Write(obj);
}

}  // namespace kalvora::JsonHelper
