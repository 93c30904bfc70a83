/*
 * Checks the exact lines that the debug helpers write to the log: coloured texts, dumps of
 * containers and padded tables.
 */
#include "core/util/u_debug.hpp"

#include <map>

#include "support/engine_test.hpp"

namespace kalvora::U_Debug {
namespace {

using testing::ElementsAre;
using DebugLogTest = EngineTest;

TEST_F(DebugLogTest, WrapsTextsInColourTagsAndTakesNoneForAFormat) {
  log.clear();
  // Seven numbers give only five lines, so the two without a colour log nothing. The braces must
  // come out as they are.
  for (int color = 0; color <= 6; ++color) LogColorInt("{}", color);
  // Channels are clamped and rounded to a byte: 2 gives FF, 0.5 gives 80 and 0.04 gives 0A. Alpha
  // is left out.
  LogColor("x", {2, 0.5f, 0.04f, 0});
  EXPECT_THAT(log,
              ElementsAre("<COLOR=yellow><b>{}</b></color>", "<COLOR=cyan><b>{}</b></color>",
                          "<COLOR=#00FF00><b>{}</b></color>", "<COLOR=red><b>{}</b></color>",
                          "<COLOR=magenta><b>{}</b></color>", "<COLOR=#FF800A><b>x</b></color>"));
}

TEST_F(DebugLogTest, DumpsOneLineForEachElement) {
  log.clear();
  Debug_OBJList(std::vector{7, 8});
  Debug_OBJListOfList(std::vector{7}, 3);
  // The empty group prints no line but still counts, so 9 is listed under group 1.
  Debug_OBJListOfList(std::vector<std::vector<int>>{{}, {9}});
  Debug_Dictionary(std::map<std::string, int>{{"a", 1}});
  EXPECT_THAT(log, ElementsAre("下标：0 7", "下标：1 8", "组下标：3小下标：0 7",
                               "组下标：1        小下标：0           9", "键：a         值：1"));
}

TEST_F(DebugLogTest, TheSwitchMutesAllButTables) {
  log.clear();
  // The call returns a reference to the shared switch, which is why it can be assigned.
  isCloseAll() = true;
  LogGreen("x");
  LogError123();
  Debug_OBJList(std::vector{1});
  DebugTable(3, {"a", "b"});
  EXPECT_THAT(log, ElementsAre("a  b"));
}

TEST_F(DebugLogTest, MeasuresColumnsInBytes) {
  EXPECT_EQ(SetFormat(6, {"ab", "c"}), "ab    c");
  EXPECT_EQ(SetFormat(-1, {"ab", "c"}), "abc");
  EXPECT_EQ(SetFormat(6, {}), "");
  // Each column but the last is filled to 8 bytes. The character takes three bytes in UTF-8 and
  // gets five spaces, the letter a gets seven.
  EXPECT_EQ(SetFormat(std::vector<std::string>{"果", "a", "b"}), "果     a       b");
  EXPECT_EQ(SetFormat("abc", 5), "abc**\t");
  EXPECT_EQ(SetFormat("", 3), "***");
  EXPECT_EQ(SetFormat("果", 3), "果");
}

}  // namespace
}  // namespace kalvora::U_Debug
