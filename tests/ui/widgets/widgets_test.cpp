#include "core/dev_config.hpp"
#include "engine/app/screen.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"
#include "ui/widgets/child_image.hpp"
#include "ui/widgets/counting_number.hpp"
#include "ui/widgets/cpt_content_size_fitter_with_image.hpp"
#include "ui/widgets/gauge.hpp"
#include "ui/widgets/page_scroll_rect.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/registration.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class WidgetTest : public EngineTest {
 protected:
  WidgetTest() { RegisterWidgets(); }

  Node& Show(std::string_view xml) {
    Node& node = Build(xml, &Build("<node><Canvas/></node>"));
    RunFrames();
    return node;
  }

  void Push(Input::Report report) {
    Input::Push(std::move(report));
    RunFrames();
  }
};

TEST_F(WidgetTest, AnIntegerCountsAlongItsCurveAndStopsAtTheTarget) {
  const std::pair<const char*, const char*> halfWay[] = {
      {"Linear", "50"}, {"Easein", "25"}, {"Easeout", "70"}};
  for (const auto& [curve, expected] : halfWay) {
    Node& node =
        Show(fmt::format(R"(<node><Text/><CountingNumber changeType="{}"/></node>)", curve));
    Text* text = node.Get<Text>();
    node.Get<CountingNumber>()->ChangeTo(text, 0, 100, 1);
    RunSeconds(0.5);
    EXPECT_EQ(text->text(), expected);
    RunSeconds(0.5);
    EXPECT_EQ(text->text(), "100");
    text->SetText("left alone");
    RunFrames();
    EXPECT_EQ(text->text(), "left alone");
  }
}

TEST_F(WidgetTest, ACountSurvivesTheWidestRangeNoDurationAndTheLossOfItsText) {
  Text* text = Show("<node><Text/></node>").Get<Text>();
  CountingNumber& counter = *Show("<node><CountingNumber/></node>").Get<CountingNumber>();
  counter.ChangeTo(text, 2'000'000'000, -2'000'000'000, 1);
  RunSeconds(0.75);
  EXPECT_THAT(text->text(), testing::StartsWith("-1,000,000,"));

  counter.ChangeTo("R$", text, 0.0, 1234.5, 0, false);
  RunFrames();
  EXPECT_EQ(text->text(), "R$1,234");

  counter.ChangeTo("R$", text, 0.0, 8000.0, 1, 0);
  RunSeconds(0.5);
  EXPECT_EQ(text->text(), "R$2,000");
  text->node().Destroy();
  RunSeconds(0.5);
  EXPECT_FALSE(counter.isStartChange());
}

TEST_F(WidgetTest, AnAmountCountsToEveryDigitOfItsTarget) {
  Text* text = Show("<node><Text/></node>").Get<Text>();
  CountingNumber& counter = *Show("<node><CountingNumber/></node>").Get<CountingNumber>();
  const struct {
    double start;
    double target;
    bool decimal;
    const char* halfWay;
    const char* end;
  } cases[] = {{0, 123'456'789, false, "+30,864,", "+123,456,789"},
               {9'876'542.5, 9'876'543.5, true, "+9,876,542.75", "+9,876,543.50"}};
  for (const auto& [start, target, decimal, halfWay, end] : cases) {
    counter.ChangeTo("+", text, start, target, 1, decimal);
    RunSeconds(0.5);
    EXPECT_THAT(text->text(), testing::StartsWith(halfWay));
    RunSeconds(0.5);
    EXPECT_EQ(text->text(), end);
  }
}

TEST_F(WidgetTest, SizeGaugesGrowFromTheirPivotUpToTheirFirstSize) {
  Node& node = Show(R"(<node size="400 200"><GaugeX gauge="x"/><GaugeY gauge="y"/>
    <node name="x" fill="0" pivot="left"/><node name="y" size="20 100" pivot="bottom"/></node>)");
  const Transform& x = node.Find("x")->transform();
  const Rect full = x.WorldRect();

  node.Get<GaugeX>()->UpdateGauge(0.25f);
  EXPECT_EQ(x.WorldRect(), (Rect{full.min, {100, 200}}));
  node.Get<GaugeX>()->Initialize(1.3f);
  EXPECT_EQ(x.WorldRect(), full);
  EXPECT_EQ(node.Get<GaugeX>()->Percentage(), 1.3f);

  node.Get<GaugeY>()->Initialize(0.5f);
  EXPECT_EQ(node.Find("y")->transform().Size(), (Vec2{20, 50}));
  node.Get<GaugeY>()->Initialize(1.3f);
  EXPECT_EQ(node.Find("y")->transform().Size(), (Vec2{20, 100}));
}

TEST_F(WidgetTest, AGaugeGlidesUnlessItIsInactiveAndTheLastOrderWins) {
  Node& node = Show(R"(<node><Image/><GaugeImage gauge="."/></node>)");
  GaugeImage& gauge = *node.Get<GaugeImage>();
  const Image& image = *node.Get<Image>();
  RunSeconds(1);

  gauge.GaugeAnimation(0.2f, 1, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(image.fillAmount(), 0.6f, 0.02f);
  gauge.GaugeAnimation(0.1f, 0.1f);
  RunSeconds(1);
  EXPECT_EQ(image.fillAmount(), 0.1f);

  gauge.GaugeAnimation(1, 1);
  gauge.Initialize(0.3f);
  RunSeconds(1);
  EXPECT_EQ(image.fillAmount(), 0.3f);

  node.SetActive(false);
  gauge.GaugeAnimation(0.9f, 1);
  EXPECT_EQ(image.fillAmount(), 0.9f);
}

TEST_F(WidgetTest, ASlidersCompanionsFollowItsValue) {
  Node& node = Show(R"(<node><node name="slider"><Slider/></node>
    <node name="text"><Text/><SliderValue text="."/></node>
    <node name="fruit"><FollowSlider startPosX="-100" endPosX="300" startPosY="8" isRotate="true"/>
    </node></node>)");
  node.Find("slider")->Get<Slider>()->SetValue(0.759f);
  RunFrames();
  EXPECT_EQ(node.Find("text")->Get<Text>()->text(), "75%");
  const Transform& fruit = node.Find("fruit")->transform();
  EXPECT_NEAR(fruit.anchoredPosition.x, 203.6f, 0.01f);
  EXPECT_EQ(fruit.anchoredPosition.y, 8);
  EXPECT_EQ(fruit.localRotation, -4);
}

class PagesTest : public WidgetTest {
 protected:
  PagesTest() {
    pages.OnPageChanged().Subscribe(&pages, [this](int page) { reached.push_back(page); });
  }

  // Drags slowly by `distance`, then by `flick` in the last frame, and lets the view settle.
  void Drag(float distance, float flick) {
    const Vec2 start = Screen::PixelSize() / 2;
    Push(Input::PointerPressed{start});
    Push(Input::PointerMoved{start + Vec2{std::copysign(kDragThreshold + 1, distance), 0}});
    Push(Input::PointerMoved{start + Vec2{distance, 0}});
    Push(Input::PointerMoved{start + Vec2{distance + flick, 0}});
    Push(Input::PointerReleased{});
    RunSeconds(1);
  }

  float X() const { return pages.content().transform().anchoredPosition.x; }
  bool Shows(std::string_view button) const { return view.Find(button)->IsActive(); }
  void Click(std::string_view button) { view.Find(button)->Get<Button>()->onClick(); }

  Node& view = Show(R"(<node size="280 300"><PageScrollRect horizontal="true"/>
    <node name="content" anchor="left" pivot="left" size="1180 300">
      <GridLayout cellSize="280 300" spacing="20 0" rows="1"/><node/><node/><node/><node/>
    </node>
    <node name="prevButton"><Button/></node><node name="nextButton"><Button/></node></node>)");
  PageScrollRect& pages = *view.Get<PageScrollRect>();
  std::vector<int> reached;
};

TEST_F(PagesTest, ADragEndsOnTheNearestPageAndAFlickTurnsIt) {
  Drag(-60, -2);
  EXPECT_EQ(X(), 0);
  Drag(-330, -2);
  EXPECT_EQ(X(), -300);
  Drag(-60, -8);
  EXPECT_EQ(X(), -600);
  Drag(60, 8);
  EXPECT_EQ(X(), -300);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 1));
}

TEST_F(PagesTest, TheButtonsTurnPagesAndHideAtTheEnds) {
  EXPECT_FALSE(Shows("prevButton"));
  Click("nextButton");
  RunSeconds(0.1);
  EXPECT_NEAR(X(), -75, 1);
  EXPECT_THAT(reached, IsEmpty());
  RunSeconds(0.2);
  EXPECT_TRUE(Shows("prevButton"));

  pages.ImmediateChangePage(99);
  EXPECT_EQ(X(), -900);
  EXPECT_FALSE(Shows("nextButton"));
  Click("prevButton");
  RunSeconds(0.3);
  EXPECT_TRUE(Shows("nextButton"));
  EXPECT_THAT(reached, ElementsAre(1, 2));

  pages.content().DestroyChildren();
  pages.ChangePage(3);
  RunSeconds(1);
  EXPECT_EQ(reached.back(), 0);
}

TEST_F(WidgetTest, ABannersCopiesTakeTurnsWithoutAGap) {
  for (const auto& [dir, sign] : {std::pair{"toRight", 1}, {"toLeft", -1}}) {
    Node& banner = Show(
        fmt::format(R"(<node><CptLunBo sprite="art/ui/circle" speed="10" dir="{}"/></node>)", dir));
    const auto x = [&](int copy) { return banner.Child(copy).transform().anchoredPosition.x; };
    EXPECT_EQ(x(sign > 0 ? 1 : 0), 10 * sign);
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      ASSERT_EQ(std::abs(x(0) - x(1)), 128);
      ASSERT_LE(std::max(std::abs(x(0)), std::abs(x(1))), 128);
    }
  }
}

TEST_F(WidgetTest, APanelThatClosesWhileItOpensEndsOnlyTheClosing) {
  Node& root =
      Show(R"(<node><CanvasGroup/><node name="panel"/><node name="button" pos="200 300"/></node>)");
  CanvasGroup& mask = *root.Get<CanvasGroup>();
  Node& panel = *root.Find("panel");
  const Node& button = *root.Find("button");
  std::string ended;

  Panel::SetOpenFrom(mask, panel, button, {&root, [&] { ended += "open "; }}, 0.5f, 0.7f);
  EXPECT_EQ(panel.transform().anchoredPosition, (Vec2{200, 300}));
  RunSeconds(0.6);
  EXPECT_EQ(panel.transform().anchoredPosition, Vec2{});
  EXPECT_FLOAT_EQ(mask.Alpha(), 0.7f);

  Panel::SetOpenFrom(mask, panel, button, {&root, [&] { ended += "again "; }}, 0.5f, 0.7f);
  RunSeconds(0.2);
  Panel::SetClosTo(mask, panel, button, {&root, [&] { ended += "close"; }}, 0.1f);
  RunSeconds(0.6);
  EXPECT_EQ(ended, "open close");
  EXPECT_EQ(panel.transform().localScale, Vec2{});
  EXPECT_EQ(mask.Alpha(), 0);
}

TEST_F(WidgetTest, ABarsFillKeepsItsCapsUntilTheyDoNotFit) {
  ChildImage& image = *Show(R"(<node size="200 40" pivot="bottom left">
    <ChildImage sprite="art/ui/bar_fill" border="30 0 30 0"/></node>)")
                           .Get<ChildImage>();
  const auto rightEdges = [&](float fill) {
    image.SetFillAmount(fill);
    std::vector<float> edges;
    for (const Quad& quad : image.mesh()) edges.push_back(quad.corners[1].position.x);
    return edges;
  };
  EXPECT_THAT(rightEdges(0.5f), ElementsAre(30, 70, 100));
  EXPECT_FLOAT_EQ(image.mesh()[2].corners[0].uv.x, 1 - 30 / 72.0f);
  EXPECT_THAT(rightEdges(0.1f), ElementsAre(10, 10, 20));
  EXPECT_FLOAT_EQ(image.mesh()[2].corners[0].uv.x, 1 - 10 / 72.0f);
  image.transform().SetSize({40, 40});
  EXPECT_THAT(rightEdges(1), ElementsAre(FloatNear(20, 0.01f), FloatNear(20, 0.01f), 40));
}

TEST_F(WidgetTest, AGifLoopsOrRestsOnItsLastSprite) {
  for (const auto& [loop, expected] : {std::pair{true, "art/ui/check"}, {false, "art/ui/close"}}) {
    Node& node = Show(fmt::format(R"(<node><Image/>
      <PlayGif UIArray="art/ui/check art/ui/close" playSpeed="2" Loop="{}"/></node>)",
                                  loop));
    RunSeconds(1.7);
    EXPECT_EQ(node.Get<Image>()->sprite()->name(), expected);
  }
}

class FitterTest : public WidgetTest {
 protected:
  Node& amount = Show(R"(<node size="500 100"><node pos="50 7" size="10 100">
      <Text size="60" wrap="false" text="12"/><CptContentSizeFitterWithImage/>
      <node name="childImage" anchor="left" pos="-10 0" size="80 80"/></node></node>)")
                     .Child(0);
  CptContentSizeFitterWithImage& fitter = *amount.Get<CptContentSizeFitterWithImage>();
  Text& text = *amount.Get<Text>();
};

TEST_F(FitterTest, ShrinksTheTextOnlyWhileItDoesNotFitBesideTheIcon) {
  for (int time = 0; time < 2; ++time) {
    fitter.SetValue("123456789012345");
    RunFrames();
    EXPECT_EQ(amount.transform().Size().x, 500 - (80 + 90) - 2 * 5);
    EXPECT_TRUE(text.bestFit());
  }

  fitter.SetValue("1234567890");
  fitter.SetActiveChildImage(false);
  RunFrames();
  EXPECT_EQ(amount.transform().Size().x, text.PreferredWidth());
  EXPECT_FALSE(text.bestFit());
  EXPECT_EQ(amount.transform().anchoredPosition, (Vec2{0, 7}));

  fitter.SetActiveChildImage(true);
  EXPECT_EQ(amount.transform().anchoredPosition, (Vec2{50, 7}));
}

TEST_F(FitterTest, SpaceAndReturnCountOnlyWhileTheTestKeysAreOn) {
  for (const bool testKeys : {false, true}) {
    DevConfig::Ins().isUseTestKeyBoard = testKeys;
    Push(Input::KeyPressed{Key::Space});
    Push(Input::KeyPressed{Key::Return});
    EXPECT_EQ(text.text() != "12", testKeys);
    EXPECT_EQ(amount.Child(0).IsActive(), !testKeys);
  }
  EXPECT_THAT(text.text(), testing::MatchesRegex("[0-9]{1,79}"));
}

}  // namespace
}  // namespace kalvora
