// The prize exchange, as it ships and switched on.
#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "cashout/exchange/ex_change_main.hpp"
#include "cashout/exchange/ex_change_rule.hpp"
#include "cashout/exchange/ex_change_star.hpp"
#include "cashout/exchange/ex_change_tag.hpp"
#include "cashout/exchange/exchange_data.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"
#include "core/game_data_manager.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/image.hpp"
#include "support/play_test.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {
namespace {

using namespace PopUpUI;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Sets the exchange's state directly through data() and server(), then checks the counters, popups
// and prize views against it.
class ExchangeTest : public PlayTest {
 protected:
  static ExchangeData& data() { return ExchangeData::Instance(); }
  static ServerExchangeMgr& server() { return *ServerExchangeMgr::Ins(); }

  // The counters take part only in a scene that begins with the switch on.
  void StartSwitchedOn() {
    StartPlaying();
    data().exchangeSwitch.SetValue(true);
    Reload();
  }

  void Reload() {
    Scene::Load(Scene::ActiveName());
    game().Step(1);
  }

  void Open(PopType popType) {
    // The three notes fill the popup's callbacks in their order: show, ok, close. They let a test
    // check both which callbacks ran and when.
    const auto note = [this](const char* what) {
      return Action{&data(), [this, what] { heard.emplace_back(what); }};
    };
    PopManager::Ins().Show(popType, {note("show"), note("ok"), note("close")});
    game().Step(0.5);
  }

  static std::string Picture() {
    return FindVisible("picture/m_icon")->Get<Image>()->sprite()->name();
  }

  static float Share(const std::string& counter) {
    return FindVisible(counter + "/m_gaugeX")->Get<GaugeX>()->Percentage();
  }

  std::vector<std::string> heard;
};

TEST_F(ExchangeTest, EveryStartSwitchesItOff) {
  StartSwitchedOn();
  data().unlock_exchange_max_Durian.SetValue(3);
  data().collectStar.SetValue(4);
  Quit();

  StartPlaying();
  // The switch and the unlock goal go back to their defaults, the goal from 3 to 10, while the
  // collected stars are kept.
  EXPECT_FALSE(data().exchangeSwitch.value());
  EXPECT_EQ(data().unlock_exchange_max_Durian.value(), 10);
  EXPECT_EQ(data().collectStar.value(), 4);
  EXPECT_FALSE(IsShown("ExchangeMainUI") || IsShown("StarMainUI"));
}

TEST_F(ExchangeTest, TheSettingsOpenTheRulesOnce) {
  StartPlaying();
  game().Tap("settingBtn");
  game().Tap("m_slotsButton");
  // The rules are already open, so a second Show() returns null and adds no popup.
  EXPECT_EQ(ExChangeRule::Show(), nullptr);
  EXPECT_THAT(Popups(), ElementsAre("SettingPopUPView", "ExChangeRule"));
  EXPECT_EQ(TextOf("ExChangeRule/DesText"), LocaleMgr::slotsRuleLiuLian());
  game().Tap("ExChangeRule/btnClose");
  EXPECT_THAT(Popups(), ElementsAre("SettingPopUPView"));
}

TEST_F(ExchangeTest, TenDuriansUnlockIt) {
  StartSwitchedOn();
  Data& durians = GameDataManager::Instance().maxFruitNumber;
  durians.SetValue(9);
  EXPECT_EQ(TextOf("ExchangeMainUI/m_gaugeXText"), "9 / 10");
  EXPECT_FALSE(data().OpenExchange());
  // Tap() throws on what cannot be tapped, which is how the locked button is recognised.
  EXPECT_ANY_THROW(game().Tap("m_exchangeBtn"));

  durians.SetValue(10);
  EXPECT_TRUE(data().OpenExchange());
  EXPECT_FALSE(IsShown("ExchangeMainUI/m_gaugeX"));
  EXPECT_NO_THROW(game().Tap("m_exchangeBtn"));

  // A goal of 0 means locked, even though the 10 durians exceed it.
  data().unlock_exchange_max_Durian.SetValue(0);
  EXPECT_FALSE(data().OpenExchange());
}

TEST_F(ExchangeTest, TheHintComesForTwoSecondsAMinute) {
  StartSwitchedOn();
  EXPECT_EQ(TextOf("m_BubbleObj"), "需要10个榴莲获得奖励");
  // StartSwitchedOn() has already let 1 second pass, so this goes beyond the hint's two seconds.
  game().Step(1.2);
  EXPECT_FALSE(IsShown("m_BubbleObj"));
  game().Step(60);
  EXPECT_TRUE(IsShown("m_BubbleObj"));

  data().exchangeSwitch.SetValue(false);
  EXPECT_FALSE(IsShown("ExchangeMainUI") || IsShown("StarMainUI"));
  // Switching back on brings both counters up at once, hint included, without a reload.
  data().exchangeSwitch.SetValue(true);
  EXPECT_TRUE(IsShown("m_BubbleObj") && IsShown("StarMainUI"));
}

TEST_F(ExchangeTest, TheStarsCountDownAtOnePaceThroughAReload) {
  game().Answer("getCloudParam:starCountDownMaxTime", "66");
  StartSwitchedOn();
  data().collectStar.SetValue(5);
  data().StartStarCountDownTime();
  // 66 seconds less one tick is 65, written as 1:5 because the seconds are not padded.
  game().Step(1.1);
  EXPECT_EQ(TextOf("m_timeText"), "1:5");
  EXPECT_EQ(Share("StarMainUI"), 0);  // No goal yet.

  data().needMaxStar.SetValue(5);
  Reload();
  // The reload takes 1 second and this wait 2 more, so four ticks have passed since the start: 66
  // - 4 = 62, or 1:2. A second timer started by the reload would show less.
  game().Step(2);
  EXPECT_EQ(TextOf("m_timeText"), "1:2");
  EXPECT_EQ(Share("StarMainUI"), 1);
  // This is more than the 62 seconds left, so it also shows that the count stops at 0.
  game().Step(65);
  EXPECT_EQ(data().starCountDownTime.value(), 0);
  EXPECT_FALSE(IsShown("m_timeText"));
}

TEST_F(ExchangeTest, EveryPopupOpensWithoutDataAndReportsBack) {
  StartPlaying();
  for (const PopType popType : {PopType::ExChangeMain, PopType::ExChangeStar, PopType::ExChangeTag,
                                PopType::ExChangevideoResult}) {
    const std::string name(NameOf(popType));
    SCOPED_TRACE(name);
    Open(popType);
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    game().Tap(name + "/btnOK");
    game().Tap(name + "/btnClose");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("show", "ok", "close"));
    EXPECT_THAT(Popups(), IsEmpty());
  }

  Open(PopType::ExChangeMain);
  // The popup is already up, so Show() returns null and runs the third action passed to it; the
  // open popup keeps its own callbacks.
  EXPECT_EQ(ExChangeMain::Show({}, {}, {&data(), [this] { heard.emplace_back("refused"); }}),
            nullptr);
  game().Tap("ExChangeMain/btnClose");
  EXPECT_THAT(heard, ElementsAre("show", "refused", "close"));
}

TEST_F(ExchangeTest, ThePrizeFollowsThePage) {
  StartPlaying();
  // Progress is a fraction sent as text: 0.12345 becomes 12.345%, and the unreadable "much"
  // becomes 0.000%. The picture is Exchange/icon/ plus the name plus Icon, and a name without such
  // a picture gets the gift.
  server().dataGoods = {{{.goods_name = "Phone", .progress0000 = "0.12345"},
                         {.goods_name = "../../art/icons/coin", .progress0000 = "much"}}};
  Open(PopType::ExChangeMain);
  EXPECT_EQ(TextOf("DesText"), "Phone");
  EXPECT_EQ(TextOf("sliderText"), "12.345%");
  EXPECT_EQ(Picture(), "Exchange/icon/PhoneIcon");

  game().Tap("nextButton");
  game().Step(0.5);
  EXPECT_EQ(TextOf("sliderText"), "0.000%");
  EXPECT_EQ(Picture(), "art/icons/gift");
  game().Tap("ExChangeMain/btnClose");

  server().dataGoods->list.pop_back();
  Open(PopType::ExChangeMain);
  EXPECT_FALSE(IsShown("nextButton"));
}

TEST_F(ExchangeTest, ThePrizeTileSitsInTheMiddleBetweenTwoArrowsOrNone) {
  StartPlaying();
  for (const int prizes : {1, 2}) {
    SCOPED_TRACE(prizes);
    server().dataGoods = ExchangeGoods{.list = std::vector(prizes, ExchangeGoodsList{})};
    Open(PopType::ExChangeMain);
    const auto middle = [](const char* path) {
      return RequireVisible(path).transform().WorldRect().Center();
    };
    EXPECT_NEAR(Distance(middle("content/ItemIcon"), middle("shelf")), 0, 0.5);
    const bool paged = prizes > 1;
    EXPECT_EQ(IsShown("prevStop") && IsShown("nextStop"), paged);
    EXPECT_EQ(IsShown("nextButton"), paged);
    // The first page has nothing before it, so the back button is hidden even when prevStop is
    // shown for two prizes.
    EXPECT_FALSE(IsShown("prevButton"));
    game().Tap("ExChangeMain/btnClose");
  }
}

TEST_F(ExchangeTest, TheTagMarksWhatIsMetAndHidesWhatIsNotAsked) {
  StartPlaying();
  Open(PopType::ExChangeTag);
  // The path is given without its ending; the picture's name adds Icon.
  ExChangeTag::path() = "Exchange/icon/Watch";
  // 3 of 3 durians is met and 1 of 2 active days is not, so the two rows must show opposite marks.
  server().dataTagGoods = {
      .durian = 3, .active_day = 1, .need_durian = 3, .need_active_day = 2, .amount = "7"};
  ExChangeTag::instance()->SetData();
  EXPECT_EQ(Picture(), "Exchange/icon/WatchIcon");
  EXPECT_EQ(TextOf("amountText"), "X 7");
  EXPECT_EQ(TextOf("activeDayRow/count"), "1/2");
  EXPECT_TRUE(IsShown("durianRow/met") && IsShown("activeDayRow/notMet"));
  EXPECT_FALSE(IsShown("durianRow/notMet") || IsShown("activeDayRow/met"));

  // A need of 0 means that durians are not asked for, so the whole row goes, not just its mark.
  server().dataTagGoods->need_durian = 0;
  ExChangeTag::instance()->SetData();
  EXPECT_FALSE(IsShown("durianRow"));
}

TEST_F(ExchangeTest, TheStarPopupShowsAnOfferOnlyIfThereIsOne) {
  StartPlaying();
  Open(PopType::ExChangeStar);
  // No offer has been set yet, so the general text is shown. The offer set below appears after
  // another SetData().
  ExChangeStar::instance()->SetData();
  EXPECT_EQ(TextOf("DesText"), "Collect stars");

  server().dataPopup = {.goods_cate = "Phone", .amount = "+1", .after_progress = "0.5"};
  ExChangeStar::instance()->SetData();
  EXPECT_EQ(TextOf("DesText"), "Phone +1");
  EXPECT_EQ(TextOf("sliderText"), "50.000%");
}

TEST_F(ExchangeTest, TheFirstFragmentIsFreeAndTheNextCostsAVideo) {
  StartPlaying();
  game().Answer("isReady", "true");
  Open(PopType::ExChangeVideo);
  EXPECT_FALSE(IsShown("btnVideo"));
  game().Tap("ExChangeVideo/btnOK");
  // Unlike the popups above, this one closes on its ok button, and it reports the close before the
  // ok.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("show", "close", "ok"));

  // With one fragment collected, the next one costs a video.
  data().collectFragmentTime.SetValue(1);
  server().dataPopup = {.goods_cate = "Watch", .amount = "+2", .after_progress = "0.5"};
  Open(PopType::ExChangeVideo);
  EXPECT_FALSE(IsShown("ExChangeVideo/btnOK"));
  EXPECT_EQ(TextOf("DesText"), "Watch +2");
  game().Tap("btnVideo");
  PlayVideo(/*watchedToEnd=*/false);
  // A video broken off leaves the popup open and reports nothing; otherwise the list at the end
  // would hold more entries.
  EXPECT_THAT(Popups(), SizeIs(1));
  game().Tap("btnVideo");
  PlayVideo();
  EXPECT_THAT(heard, ElementsAre("show", "close", "ok"));
}

TEST_F(ExchangeTest, AMergedFragmentFruitOffersItsFragment) {
  StartPlaying();
  data().exchangeSwitch.SetValue(true);
  data().exchangeSpawnFruitTime.SetValue(8);
  FruitManager& board = *GameManager::Instance().m_FruitManager;
  board.ReCreateFruit(FruitSeriesType::Three_3);
  EXPECT_EQ(data().exchangeSpawnFruitTime.value(), 9);

  // A second fruit of the same kind is placed on the board so that the held one, once dropped, can
  // merge with it.
  board.PlaceFruit(FruitSeriesType::Three_3, {0, 3.5f});
  game().Press({540, 1000});
  game().Release();
  game().Step(2);
  EXPECT_THAT(Popups(), testing::Contains("ExChangeVideo"));
}

}  // namespace
}  // namespace kalvora
