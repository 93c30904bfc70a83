// The whole way from a fresh install to the first cash-out, on the sandbox, by pointer and keys.
#include <map>

#include "drive/bot.hpp"
#include "engine/time/time.hpp"
#include "support/play_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In game time, as Time::Now() gives it, so a slow machine does not use up the promise.
constexpr double kPromisedSeconds = 10 * 60;
constexpr double kReadingSeconds = 2;  // What the player spends on each screen.

class FirstCashOut : public PlayTest {
 protected:
  void Read() { game().Step(kReadingSeconds); }

  void TapAndRead(std::string_view control) {
    game().Tap(control);
    Read();
  }

  // Says yes to the popup on top. An ad is sat through, and a popup that is busy is waited for.
  void TakeWhatIsOffered() {
    // Popups that are missing here get no answer. The caller's loop then goes on until its
    // deadline, which is how an unexpected popup makes itself known.
    static const std::map<std::string, std::string> kYes{
        {"VideoPopUP", "btnOK"},
        {"PremPopUPSuccess", "m_CliamButton"},
        {"LuckTimeResult", "m_CliamButton"},
        {"GameOverPopUp", "m_RestartGameButton"},
    };
    // Time passes before anything is decided, so a loop over this method comes nearer to its
    // deadline even when there is nothing to tap.
    Read();
    if (IsShown("AdScreen") || Popups().empty()) return;
    const auto yes = kYes.find(Popups().back());
    if (yes == kYes.end()) return;
    const std::string control = yes->first + "/" + yes->second;
    if (IsShown(control)) game().Tap(control);
  }

  // The tip has to be the only popup; with another one open, the loop deals with that first. The
  // ASSERT leaves only this method, so the caller has to wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  void PlayUntilTheTip() {
    Bot bot(game(), Bot::Style::careful);
    while (Popups() != std::vector<std::string>{"WithdrawTipPopUpView"}) {
      ASSERT_LT(Time::Now(), kPromisedSeconds) << testing::PrintToString(Popups());
      if (Popups().empty() && !IsShown("AdScreen")) {
        // Played in short turns, so that a popup or an ad is noticed soon after it opens.
        bot.Play(kReadingSeconds);
      } else {
        TakeWhatIsOffered();
      }
    }
    Read();
  }
};

TEST_F(FirstCashOut, APlayerWhoTakesTheOffersHasOneInTheHistoryWithinTenMinutes) {
  UseSandbox();
  StartAsNewPlayer();
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheTip());
  EXPECT_EQ(TextOf("m_MoneyText"), "R$1");
  TapAndRead("m_OkButton");
  TapAndRead("CoinItemButton/m_Button");
  TapAndRead("WithdrawalTag/m_CliamButton");

  game().Tap("WithdrawalPhone/m_Input");
  // Quotes and Cyrillic letters have to get through the whole submit. Tab then moves on to the
  // second input, which is never tapped.
  game().Type(R"(Анна "Аня" Souza)");
  game().PressKey(Key::Tab);
  game().Type("11 91234-5678");
  TapAndRead("WithdrawalPhone/m_CliamButton");
  EXPECT_THAT(TextOf("WithdrawalSuccess/DesText"),
              testing::AllOf(HasSubstr("R$1 cashed out"), HasSubstr("no real money was sent")));
  TapAndRead("WithdrawalSuccess/m_CliamButton");

  // The rating prompt lies over the rebate.
  ASSERT_THAT(Popups(), ElementsAre("WithdrawalMain", "VideoPopUP", "StarReviewPopup"));
  game().Tap("star5");
  game().Tap("StarReviewPopup/m_CliamButton");
  while (Popups().size() > 1 && Time::Now() < kPromisedSeconds) TakeWhatIsOffered();

  // The rebate was accepted by the loop above, which ends once the catalogue is the only popup
  // left.
  EXPECT_THAT(CallsTo("coinReward"), testing::Contains(HasSubstr("withdraw_return_coin")));
  EXPECT_EQ(TextOf("CoinItem_0/DesText"), "R$2") << "the newcomer's goods are gone";
  EXPECT_TRUE(IsShown("m_tutorial_History"));
  TapAndRead("m_historyButton");
  EXPECT_EQ(TextOf("HistoryItem/DesText1"), "R$1");
  EXPECT_THAT(TextOf("HistoryItem/DesText2"), HasSubstr("no real money"));
  // A second entry would mean that the one cash-out was recorded twice.
  EXPECT_FALSE(IsShown("HistoryItem#1"));
  EXPECT_FALSE(Logged("Souza"));
  EXPECT_LT(Time::Now(), kPromisedSeconds);
  RecordProperty("gameSeconds", static_cast<int>(Time::Now()));
}

}  // namespace
}  // namespace kalvora
