// Reading and building texts that may come from outside. Nothing here depends on the process's
// locale, and nothing throws.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

// The whole text as a decimal number, with an optional sign and white space around it. Nothing if
// it is anything else, does not fit or is not finite. T is int, int64_t, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

// Cuts towards zero like a cast, but stops at the ends of T's range and takes NaN for 0.
template <class T>
T SaturatingCast(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

std::string FillInTexts(std::string_view pattern, std::initializer_list<std::string> values);

// Replaces "{0}", "{1}", ... by the values and leaves all else as it stands, so the pattern may be
// a translation or a server's text.
template <class... Values>
std::string FillIn(std::string_view pattern, const Values&... values) {
  return FillInTexts(pattern, {fmt::format("{}", values)...});
}

}  // namespace kalvora
