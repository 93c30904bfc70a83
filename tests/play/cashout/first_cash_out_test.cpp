#include "drive/bot.hpp"
#include "engine/time/time.hpp"
#include "support/goods_test.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr double kPromisedSeconds = 10 * 60;

// A player on the sandbox who touches nothing but the screen and the keys.
class FirstCashOutTest : public GoodsTest {
 protected:
  void Tap(std::string_view path) {
    game().Tap(path);
    game().Step(1);
  }

  void Fill(std::string_view input, std::string text) {
    Tap(input);
    game().Type(std::move(text));
  }

  // Says yes to the newest popup, or waits for it or for an ad to go.
  void TakeTheOffer() {
    game().Step(1);
    if (Popups().empty() || IsShown("AdScreen")) return;
    const std::string popup = Popups().back();
    if (popup == "VideoPopUP") Tap("VideoPopUP/btnOK");
    if (popup == "PremPopUPSuccess") Tap("PremPopUPSuccess/m_CliamButton");
  }

  // Until the game says that there is something to cash out.
  void Play() {
    Bot bot(game(), Bot::Style::careful);
    const auto tipped = [] { return Popups() == std::vector<std::string>{"WithdrawTipPopUpView"}; };
    while (!tipped() && Time::RealNow() < kPromisedSeconds) {
      bot.Play(1);
      if (!Popups().empty()) TakeTheOffer();
    }
  }
};

TEST_F(FirstCashOutTest, ANewPlayerFindsItInTheHistoryWithinTenMinutes) {
  UseSandbox();
  StartAsNewPlayer();
  Play();
  Tap("WithdrawTipPopUpView/m_OkButton");
  Tap("CoinItemButton/m_Button");
  Tap("WithdrawalTag/m_CliamButton");
  Fill("WithdrawalPhone/InputField#0", "Анна \"Аня\" Silva");
  Fill("WithdrawalPhone/InputField#1", "0812");
  Tap("WithdrawalPhone/m_CliamButton");
  EXPECT_THAT(TextOf("WithdrawalSuccess/DesText"), HasSubstr("R$1 cashed out"));
  Tap("WithdrawalSuccess/m_CliamButton");

  Tap("StarReviewPopup/m_CloseButton");
  while (Popups().size() > 1 && Time::RealNow() < kPromisedSeconds) TakeTheOffer();
  game().Step(1);
  EXPECT_EQ(TextOf("CoinItem_0/DesText"), "R$2");
  Tap("WithdrawalMain/m_historyButton");
  EXPECT_THAT(TextsOf("HistoryItem"), Contains("R$1"));
  EXPECT_THAT(CallsTo("coinReward"), Contains(HasSubstr("withdraw_return_coin")));
  EXPECT_LT(Time::RealNow(), kPromisedSeconds);
}

}  // namespace
}  // namespace kalvora
