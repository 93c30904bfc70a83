/*
 * Checks text helpers for classifying, formatting, trimming, splitting, cutting and comparing.
 * Texts are UTF-8, and cutting must count characters, so many cases mix one-byte letters with
 * three-byte Chinese ones. Some mismatches are ordinary answers and leave `errors` empty, others
 * are refused with an entry there; the tests pin down which is which.
 */
#include "core/util/u_string.hpp"

#include <climits>

#include "support/engine_test.hpp"

namespace kalvora::W::U_String {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StringTest = EngineTest;

TEST_F(StringTest, TellsWhatATextIsMadeOf) {
  // Digits, small letters, capitals, letters, a Chinese start.
  const std::pair<const char*, const char*> cases[] = {
      {"", "00000"},   {"09", "10000"},  {"az", "01010"},  {"AZ", "00110"}, {"aZ", "00010"},
      {"a1", "00000"}, {"果a", "00001"}, {"a果", "00000"}, {"é", "00000"}};
  // The five answers are joined into one text, so a failure shows them together. The empty text
  // passes no check, and for a Chinese start only the first character counts: 果a passes, a果 does
  // not.
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(fmt::format("{:d}{:d}{:d}{:d}{:d}", Is数字(text), Is_a_to_z(text), Is_A_to_Z(text),
                          Is是字母(text), Is是汉字(text)),
              expected)
        << text;
  }
}

TEST_F(StringTest, WritesNumbers) {
  // Rounding comes before grouping, so 999.5 gains a comma, and -0.2 loses its minus sign. The
  // padding of -7 goes between sign and digit. IntToString keeps the last digits as a number: 1234
  // gives 234, but 1005 gives 5, not 005. With a width of 4 the 7 is not padded.
  const std::pair<std::string, const char*> cases[] = {{GetQianfenSign(999.5), "1,000"},
                                                       {GetQianfenSign(-123456), "-123,456"},
                                                       {GetQianfenSign(1234567), "1,234,567"},
                                                       {GetQianfenSign(-0.2), "0"},
                                                       {ToPercent(12.5), "12.50%"},
                                                       {IndexToString_2位数(0), "00"},
                                                       {IndexToString_2位数(-7), "-07"},
                                                       {IndexToString_2位数(-10), "-10"},
                                                       {IndexToString_2位数(123), "123"},
                                                       {IntToString(7, 3), "007"},
                                                       {IntToString(10, 3), "010"},
                                                       {IntToString(1234, 3), "234"},
                                                       {IntToString(1005, 3), "5"},
                                                       {IntToString(9, 2), "09"},
                                                       {IntToString(100, 2), "0"},
                                                       {IntToString(12, 1), "2"},
                                                       {IntToString(7, 4), "7"}};
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(StringTest, TrimsByMode) {
  const std::string text = "\u3000 a b\t\n";
  EXPECT_EQ(StrTrim(text, En_Trim::不去), text);
  EXPECT_EQ(StrTrim(text, En_Trim::去掉前后空格), "a b");
  EXPECT_EQ(StrTrim(text, En_Trim::去掉前空格), "a b\t\n");
  EXPECT_EQ(StrTrim(text, En_Trim::去掉后空格), "\u3000 a b");
  EXPECT_EQ(StrTrim(text, En_Trim::去掉所有空格), "\u3000ab\t\n");
  EXPECT_EQ(Trim(text), "\u3000ab");
  Texts texts{"  ", "a "};
  EXPECT_THAT(StrSTrim(texts, En_Trim::去掉后空格), ElementsAre("", "a"));
}

TEST_F(StringTest, WorksOnLines) {
  // A run of breaks with only blanks between them shrinks to one \r\n, which also replaces the
  // final \n\n. The single \n after b is left as it is, and so is the indent before b.
  EXPECT_EQ(StrRemoveLine("a\r\n \r\n\r\n b\nc\n\n", En_RemoveLine::去掉空行), "a\r\n b\nc\r\n");
  // Only \n is removed here; the \r stays behind.
  EXPECT_EQ(StrRemoveLine("a\r\nb\n", En_RemoveLine::去掉所有换行), "a\rb");
  EXPECT_EQ(UGUI_Text_Indent("a\nb"), "\u3000\u3000a\n\u3000\u3000b");
}

TEST_F(StringTest, SplitsAtAWholeText) {
  // The separator counts as a whole, so the single colon in b:c stays. A separator at the end
  // yields a last, empty piece.
  EXPECT_THAT(SplitString("a :: b:c::", "::", En_Trim::去掉前后空格), ElementsAre("a", "b:c", ""));
  EXPECT_THAT(SplitString("ab", ""), ElementsAre("ab"));
  EXPECT_EQ(CutOutByStrng_First("a--b--c", "--"), "a");
  EXPECT_EQ(GetNameIndex_WithDefaultKuohao("Fruit (1) (3)"), 3);
  // The number needs a space before its parenthesis; without one the index is 0, and that is no
  // error.
  EXPECT_EQ(GetNameIndex_WithDefaultKuohao("Fruit(3)"), 0);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StringTest, CutsByCharactersNotBytes) {
  // 果 takes three bytes in UTF-8, so the text has 2 + 3.
  EXPECT_EQ(GetByteLength("ab果"), 5);
  EXPECT_EQ(RemoveLast("a果"), "a");
  EXPECT_EQ(RemoveLast(""), "");
  EXPECT_EQ(GetFirstChar("果汁a", 2), "果汁");
  EXPECT_EQ(GetLastChar("a果汁", 3), "a果汁");
  // The start is counted from the end: the last four characters are 果汁bc, and the first two of
  // those are returned.
  EXPECT_EQ(Substring("a果汁bc", 4, 2), "果汁");
  EXPECT_EQ(LastStringToInt("果123", 2), 23);
  // The last four characters include 果, which makes them no number; the answer is 0 without an
  // error.
  EXPECT_EQ(LastStringToInt("果123", 4), 0);
  // Only the last two characters are searched: 果果 has no x, x果 has one.
  EXPECT_THAT(GetLastContainList({"x果果", "果x果"}, "x", 2), ElementsAre("果x果"));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StringTest, ComparesListsByPosition) {
  const Texts shorter{"a", "b"};
  const Texts longer{"a", "x", "c"};
  EXPECT_THAT(CompareStrsReturnBools(shorter, longer, true), ElementsAre(true, false));
  // False asks for the differences, taken from the second list: x against b yields b. The c has no
  // partner and is passed over.
  EXPECT_THAT(CompareStrsReturnStrs(longer, shorter, false), ElementsAre("b"));
  EXPECT_TRUE(IsHaveSameString("x", longer));
  EXPECT_FALSE(IsHaveSameString("", longer));
}

TEST_F(StringTest, WhatATextDoesNotHaveGivesAnErrorAndAnEmptyResult) {
  EXPECT_EQ(GetFirstChar("果", 2), "");
  // Extreme counts must be refused before any arithmetic, since negating INT_MIN or adding to
  // INT_MAX overflows an int.
  EXPECT_EQ(GetLastChar("abc", INT_MIN), "");
  EXPECT_EQ(Substring("abc", 1, INT_MAX), "");
  EXPECT_FALSE(JudeLastContain("abc", "", 4));
  EXPECT_EQ(GetNameIndex_WithDefaultKuohao("Fruit (Clone)"), 0);
  EXPECT_THAT(CompareStrsReturnStrs({"a", "b"}, {"x"}, true), IsEmpty());
  // Six calls, one error apiece.
  EXPECT_EQ(errors.size(), 6u);
}

}  // namespace
}  // namespace kalvora::W::U_String
