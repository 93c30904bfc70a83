#include "engine/localization/localization.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface_test.hpp"
#include "ui/texts/draw_rect.hpp"
#include "ui/texts/glyph_lines.hpp"
#include "ui/texts/hyperlink_text_support.hpp"
#include "ui/texts/hyperlink_text_yellow.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/texts/text_expand.hpp"
#include "ui/texts/under_line_text.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextsTest : public InterfaceTest {
 protected:
  TextsTest() {
    RegisterComponents<HyperlinkText_Support, HyperlinkText_Yellow, DrawRect, UnderLineText,
                       TextExpand>();
  }

  template <class T>
  T& ShowText(std::string_view components, std::string_view text) {
    Node& canvas = Show(fmt::format(R"(<node size="600 300">{}</node>)", components));
    T& shown = *canvas.GetInChildren<T>();
    shown.SetText(text);
    RunFrames();
    return shown;
  }

  void ClickCharacter(Text& text, int index) {
    Tap(text.transform().LocalToWorld()(BoundsOf({&text.mesh().at(index), 1}).Center()));
  }

  // "x" for each glyph of that colour, "." for any other, and "_" for each plain bar.
  static std::string Pattern(Text& text, Color color) {
    std::string pattern;
    for (const Quad& quad : text.mesh()) {
      pattern += !quad.picture ? '_' : quad.corners[0].color == color ? 'x' : '.';
    }
    return pattern;
  }
};

TEST_F(TextsTest, LocaleMgrAsksAnewEachTimeAndReportsAMissingTerm) {
  EXPECT_EQ(LocaleMgr::commonCoin(), " coins");
  Localization::SetLanguage("Russian");
  EXPECT_EQ(LocaleMgr::ggHighest(), "Рекорд: ");
  EXPECT_TRUE(Logged("Рекорд"));
  EXPECT_THAT(errors, IsEmpty());

  EXPECT_EQ(LocaleMgr::GetTranslation("no/such"), "");
  EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("no/such")));
}

TEST_F(TextsTest, SupportLinksMarkExactlyTheirLabelsAndReportClicks) {
  auto& text = ShowText<HyperlinkText_Support>(
      "<HyperlinkText_Support/>", "Contact <a href=help>our new</a> & <a href=faq>ถาม</a>!");
  std::vector<std::string> targets;
  text.onHyperlinkClick = {&text, [&](const std::string& target) { targets.push_back(target); }};

  EXPECT_EQ(text.block().text(), "Contact our new & ถาม!");
  EXPECT_EQ(text.Links().at(0).startIndex, 28);
  EXPECT_EQ(text.Links().at(0).endIndex, 56);
  EXPECT_EQ(text.Links().at(1).endIndex, 68) << "a label's length is in characters, not bytes";
  EXPECT_EQ(Pattern(text, Color::FromBytes(0, 141, 255)), ".......xxxxxx.xxx._________");

  for (const int character : {6, 7, 12, 13, 14}) ClickCharacter(text, character);
  EXPECT_THAT(targets, ElementsAre("help", "help", "faq"));
  EXPECT_TRUE(Logged("超链接信息：faq"));
}

TEST_F(TextsTest, ALinkTakesOnlyTheClicksInsideItsBoxAndIsUnderlinedUnbroken) {
  auto& text = ShowText<HyperlinkText_Support>("<HyperlinkText_Support/>",
                                               "Contact <a href=help>our new</a> desk");
  std::vector<std::string> targets;
  text.onHyperlinkClick = {&text, [&](const std::string& target) { targets.push_back(target); }};
  const Rect box = text.Links().at(0).boxes.at(0);
  const auto click = [&](Vec2 local) { Tap(text.transform().LocalToWorld()(local)); };

  constexpr float kJustOutside = 2;
  const Vec2 middle = box.Center();
  for (const Vec2 miss :
       {Vec2{middle.x, box.Max().y + kJustOutside}, Vec2{middle.x, box.min.y - kJustOutside},
        Vec2{box.Max().x + kJustOutside, middle.y}}) {
    click(miss);
  }
  EXPECT_THAT(targets, IsEmpty());
  click(box.min + Vec2{1, 1});
  click(box.Max() - Vec2{1, 1});
  EXPECT_THAT(targets, ElementsAre("help", "help"));

  const std::span<const Quad> bars = std::span(text.mesh()).last(6);
  for (std::size_t i = 1; i < bars.size(); ++i) {
    EXPECT_LE(BoundsOf(bars.subspan(i, 1)).min.x, BoundsOf(bars.subspan(i - 1, 1)).Max().x) << i;
  }
}

TEST_F(TextsTest, AWrappedLabelGetsABoxAndAnUnderlineOnEachLine) {
  auto& text = ShowText<HyperlinkText_Support>(R"(<HyperlinkText_Support align="left"/>)",
                                               "Ask <a href=x>us\nnow</a>");
  const std::vector<Rect>& boxes = text.Links().at(0).boxes;
  ASSERT_EQ(boxes.size(), 2u);
  const std::span<const Quad> bars = std::span(text.mesh()).last(5);
  EXPECT_FLOAT_EQ(BoundsOf(bars.first(2)).Max().y, boxes[0].min.y);
  EXPECT_FLOAT_EQ(BoundsOf(bars.last(3)).Max().y, boxes[1].min.y);
  EXPECT_FLOAT_EQ(BoundsOf(bars.last(3)).min.x, boxes[1].min.x - 1);
}

TEST_F(TextsTest, WhatIsNoLinkIsDrawnAsItStands) {
  auto& text = ShowText<HyperlinkText_Support>("<HyperlinkText_Support/>", "<a href=x>gone</a>");
  for (const std::string_view plain :
       {"plain", "<a href=>x</a>", "<a href=a b>x</a>", "<a href=x>open", "<a href=x"}) {
    text.SetText(plain);
    EXPECT_EQ(text.block().text(), plain);
    EXPECT_THAT(text.Links(), IsEmpty());
  }
}

TEST_F(TextsTest, YellowLinksAreColouredByATagAndOpenTheirAddress) {
  auto& text = ShowText<HyperlinkText_Yellow>(
      "<HyperlinkText_Yellow/><node><DrawRect/></node>",
      "<color=red>Contact</color> <a href=https://example.com/a>our new</a> desk");
  EXPECT_EQ(Pattern(text, Color::FromBytes(0, 0x36, 0xFF)), ".......xxxxxx....");
  EXPECT_EQ(text.Links().at(0).startIndex, 28);
  EXPECT_EQ(text.Links().at(0).endIndex, 56);
  for (const int character : {6, 7, 13}) ClickCharacter(text, character);
  EXPECT_THAT(device.openedAddresses, ElementsAre("https://example.com/a"));

  text.Draw();
  const Mesh& overlay = DrawRect::Instance()->mesh();
  ASSERT_EQ(overlay.size(), 5u);
  EXPECT_LT(Distance(BoundsOf({&overlay[0], 1}).min, text.Links().at(0).boxes.at(0).min), 0.01f);
}

TEST_F(TextsTest, UnderLineTextAddsALineAsWideAsTheTextAndAButton) {
  Show(R"(<node name="link" size="600 100"><Text text="Privacy policy"/><UnderLineText/></node>)");
  Text& text = Get<Text>("link");
  Text& line = Get<Text>("Underline");
  EXPECT_EQ(line.text().find_first_not_of('_'), std::string::npos);
  EXPECT_NEAR(line.PreferredWidth(), text.PreferredWidth(), text.fontSize() / 2);
  EXPECT_NE(text.node().Get<Button>(), nullptr);
}

TEST_F(TextsTest, TextExpandSpreadsTintsAndUnderlines) {
  const Rect plain = BoundsOf(ShowText<Text>("<Text/>", "HHH\nHHH").mesh());
  auto& text = ShowText<Text>(R"(<Text/><TextExpand spacing="true" wordSpace="10" lineSpace="30"
      gradient="true" topLeft="red" underline="true" lineRanges="2 4 5 99"/>)",
                              "HHH\nHHH");
  EXPECT_EQ(Pattern(text, {1, 0, 0}), "x.....___");
  const Rect spread = BoundsOf(std::span(text.mesh()).first(6));
  EXPECT_LT(Distance(spread.Center(), plain.Center()), 0.01f);
  EXPECT_LT(Distance(spread.size, plain.size + Vec2{20, 30}), 0.01f);
}

}  // namespace
}  // namespace kalvora
