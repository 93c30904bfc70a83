#include "engine/base/strings.hpp"

#include <charconv>
#include <cstdint>

namespace kalvora {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr std::size_t kNotFound = std::string_view::npos;

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == kNotFound) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != kNotFound; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at; !from.empty() && (at = text.find(from)) != kNotFound;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at; (at = text.find(separator)) != kNotFound; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string FillInTexts(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string result;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool isPlaceholder = pattern[at] == '{' && at + 2 < pattern.size() &&
                               pattern[at + 2] == '}' &&
                               static_cast<std::size_t>(pattern[at + 1] - '0') < values.size();
    if (isPlaceholder) {
      result += values.begin()[pattern[at + 1] - '0'];
      at += 2;
    } else {
      result += pattern[at];
    }
  }
  return result;
}

}  // namespace kalvora
