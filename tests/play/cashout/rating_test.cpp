/*
 * Checks when the star prompt follows a cash-out, what its answers report and when the store's own
 * review dialog opens instead. The constructor sets the config and starts the game; a test may
 * change a value afterwards, and the next cash-out goes by it. AsksAfterCashOut() submits and
 * closes a result, so calling it has effects of its own: it can open the prompt and count towards
 * the limit.
 */
#include "core/crypto_prefs.hpp"
#include "engine/ui/toggle.hpp"
#include "play/cashout/forms_test_base.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSend[] = "StarReviewPopup/m_CliamButton";
constexpr char kClose[] = "StarReviewPopup/m_CloseButton";

class RatingTest : public FormsTestBase {
 protected:
  RatingTest() {
    Configure("scoreShow", "1");
    Configure("scoreShowTimes", "2");
    Configure("minversionCode", "10");
    Configure("maxversionCode", "20");
    // 20 is the upper bound itself, so the prompt appearing at all shows that the range includes
    // it.
    game().Answer("getVersionCode", "20");
    Start();
  }

  void Configure(const std::string& key, const std::string& value) {
    game().Answer("getGameConfigParam:" + key, value);
  }

  // Closes a cash-out's result, and waits for the stars to come in.
  bool AsksAfterCashOut() {
    AnswerSubmit();
    game().Tap("WithdrawalSuccess/m_CliamButton");
    game().Step(0.5);
    return IsShown("StarReviewPopup");
  }

  // The stars after a press on one of them.
  std::string Press(int star) {
    game().Tap(fmt::format("star{}", star));
    std::string stars;
    for (const Node* each : RequireVisible("m_Animatio").Children()) {
      stars += each->Get<Toggle>()->IsOn() ? '*' : '-';
    }
    return stars;
  }

  // The outcomes seen here are 1 for five stars, 2 for fewer and 3 for a closed prompt.
  static std::string Report(int outcome) {
    return Arguments(Json::array({"app_score", fmt::format(R"({{"category":{}}})", outcome)}));
  }
};

TEST_F(RatingTest, FiveStarsGoOnToTheStoreAndEndTheAsking) {
  ASSERT_TRUE(AsksAfterCashOut());
  EXPECT_EQ(Press(3), "***--");
  EXPECT_EQ(Press(5), "*****");
  EXPECT_EQ(Press(2), "**---");
  EXPECT_EQ(Press(5), "*****");
  // A press on the star already chosen leaves it lit; it does not switch it off.
  EXPECT_EQ(Press(5), "*****");
  game().Tap(kSend);
  EXPECT_THAT(CallsTo("launchReviewFlow"), ElementsAre("[]"));
  EXPECT_THAT(CallsTo("dataReport"), ElementsAre(Report(1)));
  EXPECT_FALSE(AsksAfterCashOut());
}

TEST_F(RatingTest, FewerStarsAreOnlyReported) {
  ASSERT_TRUE(AsksAfterCashOut());
  Press(4);
  game().Tap(kSend);
  EXPECT_THAT(CallsTo("launchReviewFlow"), IsEmpty());
  EXPECT_THAT(CallsTo("dataReport"), ElementsAre(Report(2)));
  EXPECT_EQ(CryptoPrefs::GetInt("StarReviewPopup"), 100);
}

TEST_F(RatingTest, AClosedPromptComesBackAfterItsRestUntilTheDecisionsRunOut) {
  Configure("starShowTime", "5");
  ASSERT_TRUE(AsksAfterCashOut());
  game().Tap(kClose);
  EXPECT_THAT(CallsTo("dataReport"), ElementsAre(Report(3)));
  // The second cash-out falls within the 5-second rest, so it does not ask but is counted. The
  // third asks, and the fourth does not, even though the rest is over by then.
  EXPECT_FALSE(AsksAfterCashOut()) << "too soon, yet it counts";
  game().Step(5);
  ASSERT_TRUE(AsksAfterCashOut());
  game().Tap(kClose);
  game().Step(6);
  EXPECT_FALSE(AsksAfterCashOut());
}

TEST_F(RatingTest, OtherVersionsAndPlayersWhoHaveRatedAreNotAskedOrCounted) {
  for (const char* version : {"9", "21"}) {
    game().Answer("getVersionCode", version);
    EXPECT_FALSE(AsksAfterCashOut()) << version;
  }
  game().Answer("getVersionCode", "10");
  ServerUserInoMgr::Ins()->Flag_StarReviewED = true;
  EXPECT_FALSE(AsksAfterCashOut());
  // The refused attempts, with a version too low, one too high and a rating already given, leave
  // the counter untouched.
  EXPECT_EQ(CryptoPrefs::GetInt("scoreShowTimes"), 0);
}

TEST_F(RatingTest, TheStoresOwnDialogCanFollowEveryCashOutInstead) {
  Configure("scoreShow", "0");
  EXPECT_FALSE(AsksAfterCashOut());
  Configure("maxversionCode", "");
  EXPECT_FALSE(AsksAfterCashOut());
  // One call for each cash-out: scoreShow is 0 in both, and the empty upper bound does not stop
  // the second.
  EXPECT_EQ(CallsTo("launchReviewFlow").size(), 2u);
}

}  // namespace
}  // namespace kalvora
