// Turns the SDK layer's JSON texts into records and back. engine/json/record.hpp says how a record
// is declared.
#pragma once

#include "engine/json/record.hpp"

namespace kalvora::JsonHelper {

// Nothing if the text does not parse or is not a T. The host's replies write some numbers as text
// and some texts as numbers, so either is taken for the other.
template <class T>
std::optional<T> ToObj(std::string_view json) {
  return JsonFields::Read<T>(json, JsonFields::Scalars::Lenient);
}

template <class T>
std::string ToJson(const T& obj) {
  return JsonFields::Write(obj);
}

}  // namespace kalvora::JsonHelper
