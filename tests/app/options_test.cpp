/*
 * Checks how Options::Parse reads a command line, first with valid arguments and then with faulty
 * ones, where the exact error message counts.
 */
#include "app/options.hpp"

#include <gmock/gmock.h>

namespace kalvora {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(OptionsTest, ReadsValuesAndSwitchesInAnyOrder) {
  const Options options = Options::Parse(Arguments{"--lang", "th", "--verbose", "--data", "a b"});
  EXPECT_EQ(options.language, "th");
  EXPECT_EQ(options.dataFolder, "a b");
  EXPECT_TRUE(options.verbose);
  EXPECT_FALSE(options.help || options.version);
}

TEST(OptionsTest, SaysWhatIsWrong) {
  // A switch takes no value, so the word after it is read as an option of its own. An option that
  // needs a value accepts neither an empty one nor another option's name.
  const std::pair<Arguments, std::string> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--verbose", "yes"}, "unknown option yes"},
      {{"--data"}, "--data needs a value"},
      {{"--data", ""}, "--data needs a value"},
      {{"--data", "--verbose"}, "--data needs a value"},
      {{"--lang", "xx"}, "unknown language xx"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Options::Parse(test.first); },
                testing::ThrowsMessage<Options::Error>(test.second));
  }
}

}  // namespace
}  // namespace kalvora
