/*
 * Drives the cash-out catalogue inside the running game and reads back what the player would see.
 * A test writes a goods reply as JSON, opens the dialog with OpenCatalogue, and may feed it again
 * through SendGoods while it stays open. Other refreshes put the goods into
 * ServerWithdrawMgr::dataGoods and then call m_OnBuyRefresh; the data has to be in place before
 * that call, since the dialog draws from it. Results are judged by texts, visible nodes, open
 * popups and the calls that reached the host.
 */
#include "cashout/catalogue/coin_item_button.hpp"
#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/json_helper.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "support/goods_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

class CatalogueTest : public GoodsTest {
 protected:
  void SetUp() override { StartPlaying(); }

  // What the dialog says after a tap on the first card.
  std::string Refusal() {
    // The text is read before the second tap, because that tap closes the result and leaves the
    // card free to be tapped again.
    game().Tap("CoinItemButton/m_Button");
    const std::string text = TextOf("LuckTimeResult/ResultLose");
    game().Tap("LuckTimeResult/m_CliamButton");
    return text;
  }
};

TEST_F(CatalogueTest, ShowsTheBalanceAndPausesTheBoard) {
  const std::string reply =
      Reply(R"({"coin":1234,"durian":3,"coin2currency":"R$2"})",
            {{GiftCard(R"({"id":1,"durian":12})"), GiftCard(R"({"id":2,"durian":2})")}});
  OpenCatalogue(reply);
  EXPECT_THAT(TextsOf("m_Coinimage"), ElementsAre("X 1,234", "≈ R$2"));
  EXPECT_EQ(TextOf("amazonCountText"), "X 3");
  // 3 durians against the first card's 12 give 0.25. Measured against the second card's 2, the
  // slider would be full.
  EXPECT_FLOAT_EQ(RequireVisible("amazonSlider").Get<Slider>()->NormalizedValue(), 0.25f);
  // Both goods are gift cards, and these stay out of the list. Their buttons come up only after a
  // tap on amzoneClickBtn.
  EXPECT_FALSE(IsShown("CoinItemButton"));
  EXPECT_TRUE(ReadBoardState().paused);

  // The same reply goes in twice, so the swapped order of the two amounts can only come from the
  // cloud parameter, which takes effect without reopening the dialog.
  game().Answer("getCloudParam:use_new_ui", "1");
  SendGoods(reply);
  EXPECT_THAT(TextsOf("m_RPimage"), ElementsAre("≈ R$2", "X 1,234"));
  EXPECT_FALSE(IsShown("m_Coinimage"));

  game().Tap("WithdrawalMain/m_CloseButton");
  EXPECT_FALSE(ReadBoardState().paused);

  // 13 durians of 12 would be about 1.08; the slider has to stop at 1.
  OpenCatalogue(Reply(R"({"durian":13})", {{GiftCard(R"({"durian":12})")}}));
  EXPECT_EQ(RequireVisible("amazonSlider").Get<Slider>()->NormalizedValue(), 1);
}

TEST_F(CatalogueTest, OffersTwoChannelsAndFallsBackToTheFirst) {
  const Json first = Item(R"({"name":"first"})");
  // Three channels arrive, but there are toggles for two, so the third is not offered.
  OpenCatalogue(Reply("{}", {{first}, {Item(R"({"name":"second"})")}, {Item()}}));
  EXPECT_THAT(TextsOf("channels"), ElementsAre("A", "B"));
  EXPECT_EQ(RequireVisible("WithdrawalMain/togFirst").transform().anchoredPosition.x, -200);
  game().Tap("WithdrawalMain/togSecond");
  game().Step(0.4);
  EXPECT_EQ(TextOf("CoinItem_0/DesText"), "second");

  // This reply drops the channel that is selected at the moment. The selection has to move to the
  // first toggle, which also shifts from -200 to 0 now that it stands alone.
  SendGoods(Reply("{}", {{first}}));
  EXPECT_THAT(TextsOf("channels"), ElementsAre("A"));
  EXPECT_EQ(RequireVisible("WithdrawalMain/togFirst").transform().anchoredPosition.x, 0);
  EXPECT_TRUE(RequireVisible("WithdrawalMain/togFirst").Get<Toggle>()->IsOn());
  EXPECT_EQ(TextOf("CoinItem_0/DesText"), "first");
}

TEST_F(CatalogueTest, ACardTellsItsTermsAndItsState) {
  // A daily limit is worded as such only while it is below the lifetime one: 2 a day of 3 reads "2
  // times a day", but 3 a day of 3 reads "3 times only". In the last row the countdown takes the
  // place of both the newcomer's and the days' wording, and its hours do not roll over into days:
  // 400000 seconds are 111 hours, 6 minutes and 40 seconds.
  const struct {
    const char* goods;
    std::vector<std::string> terms;
    const char* state;
  } cases[] = {
      {R"({"enable":1,"category_num":1})", {"For new players"}, "whenReady"},
      {R"({"category_num":2,"draw_day_max":1,"draw_life_max":3})", {"1 time a day"}, "whenLocked"},
      {R"({"category_num":2,"draw_day_max":2,"draw_life_max":3})", {"2 times a day"}, "whenLocked"},
      {R"({"category_num":2,"draw_day_max":1,"draw_life_max":1})", {"1 time only"}, "whenLocked"},
      {R"({"category_num":2,"draw_day_max":3,"draw_life_max":3})", {"3 times only"}, "whenLocked"},
      {R"({"category_num":2,"disable":1})", {"Back tomorrow"}, "whenOver"},
      {R"({"enable":1,"active_days":2,"coin":1000000})", {"2 days"}, "whenLocked"},
      {R"({"category_num":3,"active_days":2,"coin":1000001})", {}, "whenLocked"},
      {R"({"category_num":1,"active_days":2,"countdown":400000})", {"111:06:40"}, "whenLocked"},
  };
  // The dialog opens once, and each row then arrives as a refresh of the same card. The terms are
  // compared as a whole list, so a term left over from the row before fails the next one.
  OpenCatalogue("{}");
  for (const auto& [goods, terms, state] : cases) {
    SCOPED_TRACE(goods);
    SendGoods(Reply(R"({"coin":100})", {{Item(goods)}}));
    EXPECT_EQ(TextsOf("CoinItem_0/terms"), terms);
    EXPECT_TRUE(IsShown(state));
  }
  // 3725 is 3600 + 2 * 60 + 5.
  EXPECT_EQ(CountdownText(3725), "01:02:05");

  // The coins stand at 90% and the level at 29%, and the card shows the one that is further
  // behind. 29 also catches careless rounding: in doubles, 0.29 * 100 comes out just under 29 and
  // would be cut to 28.
  SendGoods(Reply(R"({"coin":900,"level":29})", {{Item(R"({"coin":1000,"level":100})")}}));
  EXPECT_THAT(TextsOf("CoinItem_0"), ElementsAre("29%", "R$1", "1,000 coins"));
}

TEST_F(CatalogueTest, ATapOnCashLeadsOnOrSaysWhyNot) {
  // The 100 coins would be enough, so it is the disabled state alone that stops this tap.
  OpenCatalogue(Reply(R"({"coin":100})", {{Item(R"({"disable":1})")}}));
  game().Tap("CoinItemButton/m_Button");
  EXPECT_THAT(CallsTo("toast"), ElementsAre(HasSubstr("tomorrow")));

  SendGoods(Reply(R"({"coin":99})", {{Item()}}));
  EXPECT_THAT(Refusal(), EndsWith("Coins still needed: 1"));
  // 100 - (-2147483648) is 2147483748, which is more than a 32-bit int can hold, so the difference
  // has to be taken in a wider type.
  SendGoods(Reply(R"({"coin":-2147483648})", {{Item()}}));
  EXPECT_THAT(Refusal(), EndsWith(": 2147483748"));

  SendGoods(Reply(R"({"coin":100})", {{Item()}}));
  game().Tap("CoinItemButton/m_Button");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", "WithdrawalTag"));
}

TEST_F(CatalogueTest, AGiftCardAsksForDuriansAndThenVideos) {
  // The durians are asked for first, and the videos are named only once there are enough durians.
  // Meeting both numbers exactly, 5 and 8, opens the form.
  const Json card = GiftCard(R"({"durian":5,"reward_ad":8})");
  OpenCatalogue(Reply(R"({"durian":3})", {{card}}));
  game().Tap("amzoneClickBtn");
  EXPECT_THAT(Refusal(), EndsWith("Durians still needed: 2"));
  SendGoods(Reply(R"({"durian":5,"reward_ad":7})", {{card}}));
  EXPECT_THAT(Refusal(), EndsWith("Videos still to watch: 1"));
  SendGoods(Reply(R"({"durian":5,"reward_ad":8})", {{card}}));
  game().Tap("CoinItemButton/m_Button");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain", "WithdrawalamazonPhone"));
}

TEST_F(CatalogueTest, ACountdownIsHandedOnUntilItRunsOut) {
  OpenCatalogue(
      Reply(R"({"coin":100})", {{Item(R"({"category":"draw_countdown","countdown":3})")}}));
  // Half of the 3 seconds is gone when the card is tapped. The popup takes over the 1.5 that
  // remain and shows whole seconds, rounded down; a fresh start would read 00:00:03.
  game().Step(1.5);
  game().Tap("CoinItemButton/m_Button");
  EXPECT_EQ(TextOf("WithdrawalTag/m_counttext"), "00:00:01");
  game().Tap("WithdrawalTag/m_CloseButton");

  // With at least 2.5 seconds gone, no more than half a second can be left. That already reads as
  // zero, and the card counts as over.
  game().Step(1);
  EXPECT_EQ(TextOf("valueCountDown"), "00:00:00");
  EXPECT_TRUE(IsShown("whenOver"));
  // A card that has run out opens nothing. It shows a toast and asks for new goods, giving its own
  // button as the origin of the query.
  game().Tap("CoinItemButton/m_Button");
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalMain"));
  EXPECT_THAT(CallsTo("toast"), SizeIs(1));
  EXPECT_THAT(CallsTo("queryGoodsNew"), ElementsAre(R"(["queryGoods_CoinItemButton"])"));
}

TEST_F(CatalogueTest, TheHandPointsAtTheFirstGoodsWithinReachUntilTheyAreTapped) {
  // The first goods are disabled and the second ask for a level, so the third are the first within
  // reach. The fourth are as good as the third and must not draw the hand away.
  OpenCatalogue(Reply(R"({"coin":100})",
                      {{Item(R"({"disable":1})"), Item(R"({"level":1})"), Item(), Item()}, {}}));
  // Measured from the card and not from the screen, so an unchanged value after scrolling means
  // that the hand moves along with the list.
  const auto handFromCard = [] {
    return RequireVisible("m_tutorial").transform().Position().y -
           RequireVisible("CoinItem_2").transform().Position().y;
  };
  EXPECT_NEAR(handFromCard(), -67, 0.1);
  RequireVisible("WithdrawalMain/list").Get<ScrollView>()->SetProgress(1);
  EXPECT_NEAR(handFromCard(), -67, 0.1);

  // No refresh takes the hand away, not even one that leaves nothing within reach.
  for (const char* tap : {"WithdrawalMain/togSecond", "WithdrawalMain/togFirst"}) {
    game().Tap(tap);
    game().Step(1);
    EXPECT_TRUE(IsShown("WithdrawalMain/m_tutorial")) << tap;
  }
  // With no coins, none of the three goods is within reach any more. There are still three of
  // them, so the card under the hand stays.
  ServerWithdrawMgr::Ins()->dataGoods =
      JsonHelper::ToObj<WithdrawalData>(Reply(R"({"coin":0})", {{Item(), Item(), Item()}, {}}))
          .value();
  PopUpUI::WithdrawalMain::m_OnBuyRefresh()();
  game().Step(1);
  EXPECT_TRUE(IsShown("WithdrawalMain/m_tutorial"));
  EXPECT_NEAR(handFromCard(), -67, 0.1);

  // The tap itself takes the hand away, even though there are no coins to pay for these goods.
  game().Tap("CoinItem_2/m_Button");
  EXPECT_FALSE(IsShown("WithdrawalMain/m_tutorial"));
}

// The list scrolls to the card that the hand points at, and still opens on whole rows.
TEST_F(CatalogueTest, TheListOpensWithNoRowCutAtItsTop) {
  // Only one card in each list is enabled, which leaves the hand a single target: the last row of
  // four, and then the sixth of seven, with one more row below it.
  for (const auto& [rows, pointedAt] : {std::pair{4, 3}, {7, 5}}) {
    SCOPED_TRACE(rows);
    std::vector<Json> goods(rows, Item(R"({"disable":1})"));
    goods[pointedAt] = Item();
    OpenCatalogue(Reply(R"({"coin":100})", {goods}));
    const float top =
        RequireVisible("WithdrawalMain/list/viewport").transform().WorldRect().Max().y;
    for (const Node* card : RequireVisible("WithdrawalMain/cardParent").Children()) {
      const Rect row = card->transform().WorldRect();
      // A row is cut if it begins above the viewport's top edge and ends below it. The half unit
      // on either side forgives rounding where a row merely touches the edge.
      EXPECT_FALSE(row.min.y < top - 0.5f && row.Max().y > top + 0.5f) << card->name();
    }
    game().Tap("WithdrawalMain/m_CloseButton");
  }
}

TEST_F(CatalogueTest, ARefreshInPlaceBuildsMissingCardsAndHidesSpareOnes) {
  const auto refresh = [this](const std::string& reply) {
    ServerWithdrawMgr::Ins()->dataGoods = JsonHelper::ToObj<WithdrawalData>(reply).value();
    PopUpUI::WithdrawalMain::m_OnBuyRefresh()();
    game().StepFrames();
  };
  OpenCatalogue(Reply("{}", {{Item(R"({"active_days":3})")}}));
  // The first card is reused and has to lose its line about days, while the other two do not exist
  // yet and have to be built.
  refresh(Reply("{}", {{Item(), Item(), Item(R"({"name":"new"})")}}));
  EXPECT_EQ(TextOf("CoinItem_2/DesText"), "new");
  EXPECT_FALSE(IsShown("goDaysRequired"));
  // Three cards exist by now and only one has goods, so the other two must not go on showing the
  // old ones.
  refresh(Reply("{}", {{Item()}}));
  EXPECT_FALSE(IsShown("CoinItem_1"));
}

}  // namespace
}  // namespace kalvora
