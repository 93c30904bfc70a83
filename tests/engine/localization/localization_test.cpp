#include "engine/localization/localization.hpp"

#include <set>

#include "engine/base/strings.hpp"
#include "engine/resources/xml.hpp"
#include "engine/text/text_block.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LocalizationTest = EngineTest;

constexpr std::string_view kTerms = R"(<terms>
  <term key="test/hello"><en>Hello</en><ru>Привет</ru></term>
</terms>)";

std::set<int> PlaceholdersOf(std::string_view text) {
  std::set<int> numbers;
  for (int number = 0; number < 10; ++number) {
    if (Contains(text, fmt::format("{{{}}}", number))) numbers.insert(number);
  }
  return numbers;
}

TEST_F(LocalizationTest, TranslatesAndFallsBackToEnglish) {
  WriteResource("Terms/Test.xml", kTerms);
  EXPECT_EQ(Localization::Translate("test/hello"), "Hello");
  Localization::SetLanguage("Russian");
  EXPECT_EQ(Localization::Translate("test/hello"), "Привет");
  Localization::SetLanguage("Malay");
  EXPECT_EQ(Localization::Translate("test/hello"), "Hello");
  EXPECT_EQ(Localization::Translate("test/unknown"), "");

  Localization::SetLanguage("Latin");
  EXPECT_EQ(Localization::Language(), "Malay");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LocalizationTest, ATextFollowsTheLanguageUntilCodeSetsIt) {
  WriteResource("Terms/Test.xml", kTerms);
  Text& text = *Build(R"(<node><Text term="test/hello"/></node>)").Get<Text>();
  EXPECT_EQ(text.mesh().size(), 5u);
  Localization::SetLanguage("Russian");
  EXPECT_EQ(text.text(), "Привет");
  EXPECT_EQ(text.mesh().size(), 6u);

  text.SetText("42");
  Localization::SetLanguage("English");
  EXPECT_EQ(text.text(), "42");
}

TEST_F(LocalizationTest, AWrongTermNamesItsPlace) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {R"(<term key="test/a"/><term key="test/a"/>)", "test/a is already in Terms/Test.xml:1"},
      {R"(<term key="test/a"><xx>?</xx></term>)", "no language has this code"},
      {R"(<term><en>?</en></term>)", "needs the attribute key"},
  };
  for (const auto& [terms, problem] : kCases) {
    Restart();
    WriteResource("Terms/Test.xml", fmt::format("<terms>{}</terms>", terms));
    EXPECT_THAT([] { Localization::Terms(); },
                ThrowsMessage<ResourceError>(HasSubstr(std::string(problem))));
  }
}

TEST_F(LocalizationTest, EveryShippedTermIsCompleteAndDrawableInAllLanguages) {
  ASSERT_EQ(Localization::Languages().size(), 7u);
  ASSERT_FALSE(Localization::Terms().empty());
  TextBlock block;
  for (const std::string& key : Localization::Terms()) {
    const std::set<int> placeholders = PlaceholdersOf(Localization::Translate(key));
    for (const std::string& language : Localization::Languages()) {
      const std::string& text = Localization::TranslationIn(language, key);
      block.SetText(text);
      EXPECT_NE(text, "") << key << " in " << language;
      EXPECT_EQ(PlaceholdersOf(text), placeholders) << key << " in " << language;
      EXPECT_FALSE(block.Overflows({})) << "the fonts cannot draw " << key << " in " << language;
    }
  }
}

}  // namespace
}  // namespace kalvora
