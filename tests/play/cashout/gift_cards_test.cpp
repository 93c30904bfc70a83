/*
 * Covers the gift cards that the player reaches from the home screen without opening the
 * catalogue. OpenGiftCards taps the home button and answers its query, a tap on a card leads to
 * the form for the address, and the claim there ends in a withDraw call. GiftCardsTest replaces
 * the goods of the first channel through Offer, which takes effect with the next AnswerGoods, and
 * reads the cards on show back with CardNames.
 */
#include "cashout/gift_cards/home_amzone_button_control.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "play/cashout/forms_test_base.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftCardsTest : public FormsTestBase {
 protected:
  // Each is named for the durians that it asks for.
  void Offer(std::initializer_list<int> durians) {
    Json& goods = Channel(0)["goods"] = Json::array();
    for (const int count : durians) {
      goods.push_back({{"id", count},
                       {"name", std::to_string(count)},
                       {"category", "draw_gift_card"},
                       {"durian", count}});
    }
  }

  // Counts up until a card is not visible, so hidden spare cards are left out and an empty panel
  // gives an empty list.
  static std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (;;) {
      const auto path =
          fmt::format("AmazonWithdrawalPanel/CoinItemButton/DesText#{}", names.size());
      if (!IsShown(path)) return names;
      names.push_back(TextOf(path));
    }
  }
};

TEST_F(GiftCardsTest, GoFromTheHomeButtonToTheTypedAddress) {
  OpenGiftCards();
  EXPECT_THAT(CallsTo("queryGoodsNew"), ElementsAre(R"(["queryGoods_GetAmazonButtonOnClick"])"));
  EXPECT_EQ(TextOf("amzonCountText"), "X 3");
  TapGoods();
  EXPECT_THAT(Popups(), ElementsAre("WithdrawalamazonPhone"));

  constexpr char kClaim[] = "WithdrawalamazonPhone/m_CliamButton";
  EXPECT_FALSE(IsEnabled(kClaim));
  Fill("m_Input", "x");
  EXPECT_TRUE(IsEnabled(kClaim));
  game().PressKey(Key::Backspace);
  EXPECT_FALSE(IsEnabled(kClaim));

  // The quotes, the Thai and the Cyrillic letters have to arrive unchanged in the address
  // argument, while the log gets no part of it.
  constexpr char kAddress[] = R"("สมชาย o'Жук"@example.com)";
  game().Type(kAddress);
  game().Tap(kClaim);
  EXPECT_THAT(CallsTo("withDraw"), ElementsAre(Arguments({31, "", kAddress, "gift_card", "",
                                                          "withdraw", "withDraw_gift_card"})));
  EXPECT_THAT(Popups(), ElementsAre("PopLoadingView"));
  EXPECT_EQ(ServerWithdrawMgr::withDrawRebatesGoodId(), 31);
  EXPECT_FALSE(Logged("example.com"));

  // The player did not come by the catalogue, so the fresh goods do not open it.
  AnswerSubmit();
  AnswerGoods();
  EXPECT_THAT(Popups(), testing::Not(testing::Contains("WithdrawalMain")));
}

TEST_F(GiftCardsTest, TheSixCheapestShowAndAreRefilledByTheResultsOk) {
  Channel(1)["goods"].clear();
  // Seven are offered and 900, the dearest, is left out. The order goes by number; as text, "100"
  // would come before "20".
  Offer({300, 1, 100, 7, 5, 900, 20});
  OpenGiftCards();
  EXPECT_THAT(CardNames(), ElementsAre("1", "5", "7", "20", "100", "300"));

  Offer({8, 4});
  reply["durian"] = 1200;
  AnswerSubmit();
  AnswerGoods();
  // The new goods have arrived, but closing the result with its cross leaves the six old cards in
  // place. Only the OK button, tapped after the second submit reply, refills the panel and its
  // count.
  game().Tap("WithdrawalSuccess/m_CloseButton");
  EXPECT_EQ(CardNames().size(), 6u);

  AnswerSubmit();
  game().Tap("WithdrawalSuccess/m_CliamButton");
  EXPECT_THAT(CardNames(), ElementsAre("4", "8"));
  EXPECT_EQ(TextOf("amzonCountText"), "X 1,200");
}

TEST_F(GiftCardsTest, TheHomeButtonFollowsTheCashEconomy) {
  Start();
  EXPECT_TRUE(IsShown("HomeAmzoneButtonControl/btn"));
  game().Send(kEarningSwitchMessage, "0");
  EXPECT_FALSE(IsShown("HomeAmzoneButtonControl/btn"));
  // A hidden button cannot be tapped, so its handler is called directly. It has to check the
  // switch itself and neither send a query nor open a popup.
  RequireVisible("HomeAmzoneButtonControl").Get<HomeAmzoneButtonControl>()->OnAmazonButtonClick();
  EXPECT_THAT(CallsTo("queryGoodsNew"), IsEmpty());
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace kalvora
