// The tour of the views is only as good as its proofreader's eyes.
#include "play/views/proofreader.hpp"

#include "engine/localization/localization.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using ProofreaderTest = EngineTest;

// Each row must have its one flaw and no other. That is why most texts are digits or symbols,
// which pass the check for Latin words that Russian turns on, and why the first row has a minSize
// of 28: the text overflows instead of shrinking below the smallest size allowed.
TEST_F(ProofreaderTest, SeesEachKindOfFlaw) {
  Localization::SetLanguage("Russian");
  const std::pair<const char*, const char*> kCases[] = {
      {R"(<node size="60 50"><Text minSize="28" wrap="false" text="1234567"/></node>)",
       "overflows"},
      {R"(<node size="400 100"><Text text="🍉"/></node>)", "lacks a glyph"},
      {R"(<node size="400 100"><Text term="test/unknown"/></node>)", "lacks the term"},
      {R"(<node size="400 100" scale="0.5"><Text size="40" text="1"/></node>)", "is set at 20"},
      {R"(<node size="400 100"><Text text="+{0}"/></node>)", "shows a placeholder"},
      {R"(<node size="400 100"><Text text="Collect"/></node>)", "is not translated"},
      {R"(<node size="400 90"><Button/></node>)", "measures only 400 by 90"},
      {R"(<node size="400 100" pos="350 0"><Button/></node>)", "off the screen"},
      {R"(<node size="400 100" pos="0 2000"><Button/></node>)", "off the screen"},
  };
  for (const auto& [content, flaw] : kCases) {
    const Node& view = Build(fmt::format(R"(<node fill="0"><Canvas/>{}</node>)", content));
    RunFrames();
    // ElementsAre with a single matcher also fails on a second flaw, so a check that reports too
    // much is caught here as well.
    EXPECT_THAT(FlawsOf(view), testing::ElementsAre(testing::HasSubstr(flaw))) << content;
  }
}

}  // namespace
}  // namespace kalvora
