/*
 * Checks the widgets that show coins, cash and the way to the next cash-out, and the tap gesture
 * that opens the tools. Tests send the game user info as JSON, step its time so that counters and
 * bubbles can run, and read the texts on the screen. Cloud answers choose between the coin and the
 * cash style and can switch single widgets off.
 */
#include "engine/ui/slider.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "support/goods_test.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ne;
using testing::SizeIs;

class CashWidgetsTest : public GoodsTest {
 protected:
  void SendUserInfo(std::string_view changes) {
    game().Send("queryUserInfo_Finish", UserInfo(changes));
  }
};

TEST_F(CashWidgetsTest, TheCoinsCountUp) {
  StartPlaying();
  SendUserInfo(R"({"coin":3000})");
  game().Step(0.7);
  // Caught in the middle of the count, so the text must be neither the old value nor the new one.
  EXPECT_THAT(TextOf("textCoin"), AllOf(Ne("0"), Ne("3,000")));
  game().Step(1);
  EXPECT_EQ(TextOf("textCoin"), "3,000");
  EXPECT_FALSE(IsShown("textMoney"));
}

TEST_F(CashWidgetsTest, TheCashStyleCountsTheCashAndFloatsAGainButNoLoss) {
  game().Answer("getCloudParam:use_new_ui", "1");
  StartPlaying();
  EXPECT_EQ(TextOf("textMoney"), "R$0");
  SendUserInfo(R"({"coin":3000,"cash":"1200.5"})");
  game().Step(1.9);
  EXPECT_EQ(TextOf("aniText"), "+ 3000");
  EXPECT_EQ(TextOf("textMoney"), "R$1,200.50");
  game().Step(0.2);
  EXPECT_FALSE(IsShown("aniText"));

  // Coins fall from 3000 to 1000 here, so no gain may float up, yet the money text still follows
  // the cash.
  SendUserInfo(R"({"coin":1000,"cash":"400"})");
  EXPECT_FALSE(IsShown("aniText"));
  game().Step(2);
  EXPECT_EQ(TextOf("textMoney"), "R$400");

  // Above 2^23 neighbouring floats are 1 apart, so both amounts would become 9,876,544 and a
  // comparison of floats would see no change. The second one must still reach the text.
  for (const char* cash : {"9876543.5", "9876543.75"}) {
    SendUserInfo(fmt::format(R"({{"cash":"{}"}})", cash));
    game().Step(2);
  }
  EXPECT_EQ(TextOf("textMoney"), "R$9,876,543.75") << "a change below a float's precision";
}

TEST_F(CashWidgetsTest, TheHintStaysAwayOnceTheCatalogueHasBeenSeen) {
  StartPlaying();
  game().Answer("getCloudParam:s_cash_hb", "0");
  SendUserInfo(R"({"draw_guide":1})");
  EXPECT_FALSE(IsShown("firstAchievementGuide"));
  game().Answer("getCloudParam:s_cash_hb", "1");
  SendUserInfo(R"({"draw_guide":1})");
  EXPECT_TRUE(IsShown("firstAchievementGuide"));
  OpenCatalogue("{}");
  SendUserInfo(R"({"draw_guide":1})");
  EXPECT_FALSE(IsShown("firstAchievementGuide"));
}

TEST_F(CashWidgetsTest, TheyFollowTheCashEconomysSwitchAlsoAcrossLaunches) {
  StartPlaying();
  game().Send("OnlineEarningSwitchChanged", "0");
  EXPECT_FALSE(IsShown("GetMoneyButtonContrl") || IsShown("WithdrawBubbleHint"));
  Quit();
  StartPlaying();
  EXPECT_FALSE(IsShown("GetMoneyButtonContrl") || IsShown("WithdrawBubbleHint"));
  // The coins arrive while the widgets are switched off and must be there once they are switched
  // on again. With no goods in the data the goal is 500000.
  SendUserInfo(R"({"coin":70})");
  game().Send("OnlineEarningSwitchChanged", "2");
  game().Step(2);
  EXPECT_EQ(TextOf("textCoin"), "70");
  EXPECT_EQ(TextOf("WithdrawBubbleHint/valueProgress"), "70/500000");
}

TEST_F(CashWidgetsTest, TheBubbleShowsTheWayToTheNextGoods) {
  StartPlaying();
  // The name holds a placeholder on purpose: it must appear as it stands and not be filled in as a
  // format. The numbers give 300 / 1000 = 0.3 for the bar and 1000 - 300 = 700 coins to go.
  SendUserInfo(R"({"coin":300,"cash":"0.98","goods":{"coin":1000,"name":"{0}$"}})");
  EXPECT_THAT(TextsOf("WithdrawBubbleHint"), ElementsAre("Next cash-out: {0}$", "300/1000"));
  EXPECT_FLOAT_EQ(RequireVisible("WithdrawBubbleHint/progress").Get<GaugeX>()->Percentage(), 0.3f);

  game().Tap("WithdrawBubbleHint");
  EXPECT_EQ(TextOf("WithdrawBubbleHint"), "700 more coins\nto cash out {0}$");
  game().Answer("getCloudParam:use_new_ui", "1");
  game().Tap("WithdrawBubbleHint");
  EXPECT_EQ(TextOf("WithdrawBubbleHint"), "R$0.02 more\nto cash out {0}$");
  // Waits until the tapped message gives way to the usual text. Goods that cost 0 coins then show
  // their name without a progress line.
  game().Step(3.1);

  SendUserInfo(R"({"goods":{"coin":0,"name":"{0}$"}})");
  EXPECT_THAT(TextsOf("WithdrawBubbleHint"), ElementsAre("Next cash-out: {0}$"));
}

TEST_F(CashWidgetsTest, TheRewardPopupCarriesTheProgressCard) {
  const auto offer = [this] {
    game().Send("coinReward_Finish", R"({"reward_type":"rwd_coin","amount":50,"has_next":1})");
    game().Step(2);
  };
  const auto share = [] { return RequireVisible("m_ProgressSlider").Get<Slider>()->value(); };
  StartPlaying();
  RewardItem_Compound().ShowVideoPop();
  EXPECT_FALSE(IsShown("WithdrawalProgressCard")) << "no coins have been shown yet";
  PopUpUI::VideoPopUP::SetClose();

  SendUserInfo(R"({"coin":125000})");
  offer();
  EXPECT_THAT(TextsOf("WithdrawalProgressCard"),
              ElementsAre("Cash out at R$1.00", "125,000/500,000", "R$1"));
  // 125,000 of 500,000 coins is a quarter.
  EXPECT_FLOAT_EQ(share(), 0.25f);

  // A price of 0 would make the share a division by zero; the slider must show 0 instead.
  SendUserInfo(R"({"coin":5,"goods":{"coin":0}})");
  offer();
  EXPECT_EQ(share(), 0);

  game().Answer("getCloudParam:cardbg", "0");
  offer();
  EXPECT_FALSE(IsShown("WithdrawalProgressCard"));
}

TEST_F(CashWidgetsTest, OnlyTheWholeGestureInTimeOpensTheTools) {
  const struct {
    // One pause is still in time and two, six seconds in all, are not, so the limit lies between.
    // "1122111221" is the gesture 11221 twice in a row, while in "111221" the extra first tap
    // spoils it.
    std::string_view taps;  // A space is a pause of three seconds.
    const char* allowed;
    std::size_t openings;
  } cases[] = {
      {"11221", "1", 1}, {"1122 1", "1", 1},     {"12211", "1", 0},  {"11 22 1", "1", 0},
      {"11221", "0", 0}, {"1122111221", "1", 2}, {"111221", "1", 0},
  };
  StartPlaying();
  for (const auto& [taps, allowed, openings] : cases) {
    SCOPED_TRACE(taps);
    game().Answer("getCloudParam:showASToolsEntrance", allowed);
    for (const char tap : taps) {
      if (tap == ' ') {
        game().Step(3);
      } else {
        game().Tap(tap == '1' ? "CommissionEntrance/togFirst" : "CommissionEntrance/togSecond");
      }
    }
    // The count is for this case alone, so it relies on CallsTo leaving out the requests seen in
    // earlier cases.
    EXPECT_THAT(CallsTo("showTools"), SizeIs(openings));
    game().Step(5);  // What is left of a gesture is forgotten.
  }
}

}  // namespace
}  // namespace kalvora
