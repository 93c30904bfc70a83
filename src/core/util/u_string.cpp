/*
 * Tests, formats, trims, cuts and compares UTF-8 texts. Work that counts characters decodes to
 * code points and encodes the result again, so that no cut falls inside a multi-byte character;
 * searches for separators and ASCII blanks stay on the bytes. Slice holds the bounds check for the
 * functions that take a start, an end or a middle part, and Tail turns a length from the end into
 * a start for it. SplitString supplies the parts for the CutOut functions, and through them for
 * GetNameIndex_WithDefaultKuohao.
 */
#include "core/util/u_string.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/base/utf8.hpp"

namespace kalvora::W::U_String {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::u32string_view kWhiteSpace =
    U" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
    U"\u200A\u2028\u2029\u202F\u205F\u3000";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsLower(c) || IsUpper(c); }

// all_of is true for an empty range, so the empty text has to be refused separately.
bool IsMadeOf(std::string_view text, bool (*isAllowed)(char)) {
  return !text.empty() && std::ranges::all_of(text, isAllowed);
}

std::string TrimEnds(std::string_view text, bool start, bool end) {
  std::u32string characters = Utf8::Decode(text);
  // In a text of nothing but white space the search gives npos, and erasing npos characters
  // empties it.
  if (start) characters.erase(0, characters.find_first_not_of(kWhiteSpace));
  // Here npos + 1 wraps to 0, so a text of nothing but white space is emptied as well.
  if (end) characters.erase(characters.find_last_not_of(kWhiteSpace) + 1);
  return Utf8::Encode(characters);
}

// Puts one "\r\n" for each run of white space that begins and ends with a line break of its own.
std::string DropEmptyLines(std::string_view text) {
  std::string result;
  for (std::size_t first; (first = text.find('\n')) != kNotFound;) {
    // Looks for the first character after the run and goes back to the last break before it, so
    // the next line keeps its indentation: "a\n \n  b" becomes "a\r\n  b". If only white space
    // follows, npos makes rfind start at the end of the text.
    const std::size_t last = text.rfind('\n', text.find_first_not_of(" \t\r\n", first));
    result += text.substr(0, first);
    // A single break stays as it was. A merged run gets its "\r" here, unless the text before it
    // already brought one.
    if (last != first && !result.ends_with('\r')) result += '\r';
    result += '\n';
    text.remove_prefix(last + 1);
  }
  return result.append(text);
}

std::int64_t CharacterCount(std::string_view text) { return std::ssize(Utf8::Decode(text)); }

std::optional<std::string> Slice(std::string_view text, std::int64_t start, int length) {
  const std::u32string characters = Utf8::Decode(text);
  // `start` has 64 bits, so the sum cannot overflow. A tail longer than its text arrives here with
  // a negative start and is refused; a length of 0 right at the end is valid.
  if (start >= 0 && length >= 0 && start + length <= std::ssize(characters)) {
    return Utf8::Encode(characters.substr(start, length));
  }
  Log::Error("There are no {} characters at {} in: {}", length, start, text);
  return std::nullopt;
}

std::optional<std::string> Tail(std::string_view text, int length) {
  return Slice(text, CharacterCount(text) - length, length);
}

}  // namespace

int GetByteLength(std::string_view text) { return static_cast<int>(text.size()); }

bool Is数字(std::string_view text) { return IsMadeOf(text, IsDigit); }
bool Is_a_to_z(std::string_view text) { return IsMadeOf(text, IsLower); }
bool Is_A_to_Z(std::string_view text) { return IsMadeOf(text, IsUpper); }
bool Is字母_用ASCII做(std::string_view text) { return IsMadeOf(text, IsLetter); }
// Only the first character counts: "中a" passes and "a中" does not. Other scripts above the limit,
// such as kana, pass too.
bool Is是汉字(std::string_view text) { return !text.empty() && Utf8::Decode(text).front() > 0xFF; }

std::string GetQianfenSign(double n) {
  constexpr std::size_t kGroup = 3;
  const double whole = std::round(n);
  std::string digits = fmt::format("{:.0f}", std::abs(whole));
  // Works from the right, so earlier insertions do not shift later ones: for 1234568 `at` goes
  // from 7 to 4 to 1. Stopping at 3 or less avoids a leading comma.
  for (std::size_t at = digits.size(); at > kGroup;) digits.insert(at -= kGroup, 1, ',');
  // The sign comes from the rounded number, so -0.4 gives "0" and not "-0".
  return fmt::format("{}{}", whole < 0 ? "-" : "", digits);
}

std::string ToPercent(double x) { return fmt::format("{:.2f}%", x); }

// The width includes the sign, hence 3 for a negative number: -5 gives "-05".
std::string IndexToString_2位数(int n) { return fmt::format("{:0{}}", n, n < 0 ? 3 : 2); }

std::string IntToString(int n, int digits) {
  constexpr int kLimits[] = {10, 100, 1000};
  if (digits < 1 || digits > std::ssize(kLimits)) return std::to_string(n);
  if (const int limit = kLimits[digits - 1]; n >= limit) return std::to_string(n % limit);
  // Counts the limits below the wanted length that n does not reach: 7 with 3 digits is under 10
  // and 100 and gives "007". The remainder above skips this, so 1005 with 3 digits gives "5".
  const auto zeros =
      std::count_if(kLimits, kLimits + digits - 1, [n](int limit) { return n < limit; });
  return std::string(zeros, '0') + std::to_string(n);
}

std::string Trim(std::string_view text) {
  std::string bare(text);
  // These four are single bytes that never occur inside a multi-byte UTF-8 character, so testing
  // byte by byte is enough. U+3000 stays.
  std::erase_if(bare, [](char c) { return Contains("\n \t\r", {&c, 1}); });
  return bare;
}

std::string StrTrim(std::string_view text, En_Trim mode) {
  switch (mode) {
    case En_Trim::去掉前后空格:
      return TrimEnds(text, true, true);
    case En_Trim::去掉前空格:
      return TrimEnds(text, true, false);
    case En_Trim::去掉后空格:
      return TrimEnds(text, false, true);
    case En_Trim::去掉所有空格:
      // Removes U+0020 only, while the modes for the ends go by kWhiteSpace, which also has tabs,
      // line breaks and U+3000.
      return ReplaceAll(text, " ", "");
    case En_Trim::不去:
      break;
  }
  return std::string(text);
}

Texts& StrSTrim(Texts& texts, En_Trim mode) {
  for (std::string& text : texts) text = StrTrim(text, mode);
  return texts;
}

std::string StrRemoveLine(std::string_view text, En_RemoveLine mode) {
  if (mode == En_RemoveLine::去掉空行) return DropEmptyLines(text);
  if (mode == En_RemoveLine::去掉所有换行) return ReplaceAll(text, enter, "");
  return std::string(text);
}

std::string UGUI_Text_Indent(std::string_view text) {
  return std::string(indent) + ReplaceAll(text, enter, std::string(enter).append(indent));
}

Texts SplitString(std::string_view text, std::string_view separator, En_Trim mode) {
  Texts parts;
  // An empty separator would be found at 0 again and again without shortening the text, so it
  // skips the loop and the whole text becomes the only part.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != kNotFound;) {
    parts.push_back(StrTrim(text.substr(0, at), mode));
    text.remove_prefix(at + separator.size());
  }
  // Added even when empty, so "a," gives "a" and "". The list thus has at least one part, which
  // front() and back() in the CutOut functions need.
  parts.push_back(StrTrim(text, mode));
  return parts;
}

std::string CutOutByStrng_First(std::string_view text, std::string_view separator) {
  return SplitString(text, separator).front();
}

std::string CutOutByStrng_Last(std::string_view text, std::string_view separator) {
  return SplitString(text, separator).back();
}

int GetNameIndex_WithDefaultKuohao(std::string_view name) {
  if (!Contains(name, " (") || !Contains(name, ")")) return 0;
  // Takes what follows the last " (", so "Fruit (2) (3)" leaves "3)" and gives 3.
  const auto index = ParseNumber<int>(ReplaceAll(CutOutByStrng_Last(name, " ("), ")", ""));
  if (!index) Log::Error("There is no number in the parentheses of: {}", name);
  return index.value_or(0);
}

std::string RemoveLast(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  if (!characters.empty()) characters.pop_back();
  return Utf8::Encode(characters);
}

std::string GetFirstChar(std::string_view text, int n) { return Slice(text, 0, n).value_or(""); }
std::string GetLastChar(std::string_view text, int n) { return Tail(text, n).value_or(""); }

// For "abcdef" with lastIndex 4 and length 2 the start is 6 - 4 = 2, which gives "cd".
std::string Substring(std::string_view text, int lastIndex, int length) {
  return Slice(text, CharacterCount(text) - lastIndex, length).value_or("");
}

int LastStringToInt(std::string_view text, int n) {
  const auto number = ParseNumber<int>(GetLastChar(text, n));
  if (!number) Log::Info("The last {} characters are no number: {}", n, text);
  return number.value_or(0);
}

bool JudeContain(std::string_view text, std::string_view part) { return Contains(text, part); }

bool JudeLastContain(std::string_view text, std::string_view part, int n) {
  // Tail keeps a text that is too short apart from an empty tail, so such a text gives false
  // whatever `part` is.
  const auto tail = Tail(text, n);
  return tail && Contains(*tail, part);
}

Texts GetLastContainList(const Texts& texts, std::string_view part, int n) {
  Texts matches;
  std::ranges::copy_if(texts, std::back_inserter(matches),
                       [&](const std::string& text) { return JudeLastContain(text, part, n); });
  return matches;
}

bool CompareString(std::string_view a, std::string_view b) { return a == b; }

std::vector<bool> CompareStrsReturnBools(const Texts& l1, const Texts& l2, bool byFirst) {
  const std::size_t count = (byFirst ? l1 : l2).size();
  // Only the chosen list must be covered by the other. With 3 and 2 texts, going by the first
  // fails, while going by the second compares two pairs and ignores the surplus.
  if (count > std::min(l1.size(), l2.size())) {
    Log::Error("Cannot compare lists of {} and {} texts", l1.size(), l2.size());
    return {};
  }
  std::vector<bool> equal(count);
  for (std::size_t i = 0; i < count; ++i) equal[i] = l1[i] == l2[i];
  return equal;
}

Texts CompareStrsReturnStrs(const Texts& l1, const Texts& l2, bool byFirst) {
  // A failed comparison gives an empty list here, so the result looks the same as for equal texts;
  // only the error line tells them apart.
  const std::vector<bool> equal = CompareStrsReturnBools(l1, l2, byFirst);
  Texts different;
  for (std::size_t i = 0; i < equal.size(); ++i) {
    if (!equal[i]) different.push_back((byFirst ? l1 : l2)[i]);
  }
  return different;
}

void DebugStrS(const Texts& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) Log::Info("{}：{}", i, texts[i]);
}

}  // namespace kalvora::W::U_String
