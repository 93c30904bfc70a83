#include "engine/base/strings.hpp"

#include <gmock/gmock.h>

#include "engine/base/log.hpp"
#include "engine/base/utf8.hpp"

namespace kalvora {
namespace {

TEST(Strings, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseNumber<int>(" +7 "), 7);
  EXPECT_EQ(ParseNumber<float>("-1.5"), -1.5f);
  for (const char* text : {"", "7x", "1.5", "+-1", "2147483648"}) {
    EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
  }
  for (const char* text : {"1,5", "nan", "inf", "1e39"}) {
    EXPECT_EQ(ParseNumber<float>(text), std::nullopt) << text;
  }
}

TEST(Strings, FillsInPlaceholdersWithoutTrustingThePattern) {
  EXPECT_EQ(FillIn("{1} of {0}, {1}", 10, "{0}"), "{0} of 10, {0}");
  EXPECT_EQ(FillIn("{2} {} {:d} %s {0", 1), "{2} {} {:d} %s {0");
}

TEST(Utf8, RoundTripsTextAndMarksWhatIsNotText) {
  EXPECT_EQ(Utf8::Decode("aяก🍈"), U"aяก🍈");
  EXPECT_EQ(Utf8::Encode(U"aяก🍈"), "aяก🍈");
  EXPECT_EQ(Utf8::Decode("\xC0\x80|\xED\xA0\x80|\xE0\xB8"), U"��|���|��");
}

TEST(Log, ShowsTagsAsColoursAndDisarmsControlCharacters) {
  const char* line = "<COLOR=#00FF00><b>go</b></color> 1<2 \x1b[2J\u009b2J £";
  EXPECT_EQ(Log::ForTerminal(line, false), "go 1<2  [2J 2J £");
  EXPECT_THAT(Log::ForTerminal(line, true), testing::StartsWith("\x1b[38;2;0;255;0m\x1b[1mgo"));
}

}  // namespace
}  // namespace kalvora
