// Routines over UTF-8 texts; a character is a code point. A length or position that a text or list
// does not have gives an error line and an empty result.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora::W::U_String {

using Texts = std::vector<std::string>;

constexpr std::string_view TextSplitString =
    "===============================================================";
constexpr std::string_view indent = "\u3000\u3000";
constexpr std::string_view enter = "\n";

enum class En_Trim {
  不去,          // Leave the text.
  去掉前后空格,  // Trim both ends.
  去掉前空格,    // Trim the start.
  去掉后空格,    // Trim the end.
  去掉所有空格,  // Remove every blank.
};

enum class En_RemoveLine {
  不去,          // Leave the text.
  去掉空行,      // Drop empty lines.
  去掉所有换行,  // Remove every "\n".
};

int GetByteLength(std::string_view text);

// What a text is made of. The empty text is none of these.
bool Is数字(std::string_view text);  // Digits.
bool Is_a_to_z(std::string_view text);
bool Is_A_to_Z(std::string_view text);
bool Is字母_用ASCII做(std::string_view text);  // ASCII letters.
inline constexpr auto& Is是字母 = Is字母_用ASCII做;
bool Is是汉字(std::string_view text);  // It begins with a character above U+00FF.

// "1,234,568"
std::string GetQianfenSign(double n);
// "12.50%" for 12.5.
std::string ToPercent(double x);
// At least two digits, after the sign.
std::string IndexToString_2位数(int n);
// Fills a short number up to 1, 2 or 3 digits with zeros. A longer one gives its remainder, which
// is not filled up.
std::string IntToString(int n, int digits);

// Removes blanks, tabs and line breaks everywhere.
std::string Trim(std::string_view text);
std::string StrTrim(std::string_view text, En_Trim mode);
Texts& StrSTrim(Texts& texts, En_Trim mode);
std::string StrRemoveLine(std::string_view text, En_RemoveLine mode);
// Indents every line.
std::string UGUI_Text_Indent(std::string_view text);

Texts SplitString(std::string_view text, std::string_view separator, En_Trim mode = En_Trim::不去);
std::string CutOutByStrng_First(std::string_view text, std::string_view separator);
std::string CutOutByStrng_Last(std::string_view text, std::string_view separator);
// 3 for "Fruit (3)"; 0 for a name without parentheses.
int GetNameIndex_WithDefaultKuohao(std::string_view name);

std::string RemoveLast(std::string_view text);
std::string GetFirstChar(std::string_view text, int n);
std::string GetLastChar(std::string_view text, int n);
// Starts `lastIndex` characters before the end.
std::string Substring(std::string_view text, int lastIndex, int length);
// The last n characters as a number; else a log line and 0.
int LastStringToInt(std::string_view text, int n);

bool JudeContain(std::string_view text, std::string_view part);
// These two look at the last n characters only.
bool JudeLastContain(std::string_view text, std::string_view part, int n);
Texts GetLastContainList(const Texts& texts, std::string_view part, int n);

bool CompareString(std::string_view a, std::string_view b);

template <class List = Texts>
bool IsHaveSameString(std::string_view text, const List& texts) {
  return std::ranges::find(texts, text) != std::end(texts);
}

// For each position of the first list or of the second, whether the two texts there are equal.
std::vector<bool> CompareStrsReturnBools(const Texts& l1, const Texts& l2, bool byFirst);
// The texts of that list which differ from the other's.
Texts CompareStrsReturnStrs(const Texts& l1, const Texts& l2, bool byFirst);

void DebugStrS(const Texts& texts);

}  // namespace kalvora::W::U_String
