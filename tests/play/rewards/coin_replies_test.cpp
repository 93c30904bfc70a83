// Where each reply to a coin request leads, and what it shows.
#include "core/dev_config.hpp"
#include "engine/app/screen.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "support/offer_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// Starts each test with videos at hand, then feeds it replies as the server would send them.
class CoinReplies : public OfferTest {
 protected:
  void SetUp() override { StartWithVideos(); }

  // Counts the coins now in flight. It gives 0 also while their holder is not visible, so it can
  // be polled before a burst begins.
  static int FlyingCoins() {
    const Node* holder = FindVisible("parentOfCurrency");
    return holder ? holder->ChildCount() : 0;
  }
};

TEST_F(CoinReplies, EachKindLeadsItsOwnWay) {
  const struct {
    const char* reply;
    // Whether the reply meets the offer to unlock a fruit instead of the newcomer's. The same
    // reply can then lead to another popup and leave the interval alone.
    bool unlockOffered;
    std::vector<std::string> popups;
    int interval;
  } cases[] = {
      {"{}", false, {"PremPopUPSuccess"}, 8},
      {R"({"has_next": 1})", false, {"VideoPopUP"}, 8},
      {R"({"has_next": 1})", true, {"PremPopUPSuccess"}, 99},
      {R"({"sceneParams": "coinReward_luck_slots"})", false, {"VideoPopUP", "PremPopUPSuccess"}, 8},
      {R"({"sceneParams": "coinReward_luck_slots"})", true, {"VideoPopUP", "PremPopUPSuccess"}, 99},
      {R"({"reward_type": "rwd_combo_coin"})", false, {"VideoPopUP"}, 99},
  };
  for (const auto& [reply, unlockOffered, popups, interval] : cases) {
    SCOPED_TRACE(reply);
    unlockOffered ? RewardItem_UnlockFruit().ShowVideoPop() : RewardItem_Newer().ShowVideoPop();
    // 99 is a mark that no reply here sends. If it is still there afterwards, the reply left the
    // interval alone; 8 means that it was set.
    Hub().Compound_Reward_TimeInter.SetValue(99);
    Reply(reply);
    EXPECT_THAT(Popups(), ElementsAreArray(popups));
    EXPECT_EQ(Hub().Compound_Reward_TimeInter.value(), interval);
    // Clears both kinds of popup before the next case: the offer is closed by hand, and the step
    // gives the success popup time to go.
    PopUpUI::VideoPopUP::SetClose();
    game().Step(2.1);
  }
}

TEST_F(CoinReplies, OneWithNothingToShowOnlyAsksForTheBalance) {
  int finished = 0;
  // The finish event must come even though nothing is shown, as whatever waits for the end of a
  // request would otherwise hang.
  ServerCoinRewardMgr::OnCoinRewardFinsh().Subscribe(AppOwner(), [&] { ++finished; });
  Reply(R"({"reward_type": ""})");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(CallsTo("queryUserInfo"), ElementsAre(R"(["queryUserInfo_coinRewardFinish"])"));
  EXPECT_EQ(finished, 1);
}

TEST_F(CoinReplies, AFailureEndsTheWaitAndLeavesTheOffer) {
  RewardItem_Compound().ShowVideoPop();
  // An empty reply, an exception without a message, JSON that is cut off and an amount of 2^32
  // each bring one toast. The last failure names its reward type and carries a message, and it
  // brings none.
  for (const auto& [reply, toasts] : {
           std::pair{"", 1},
           {R"({"exception_data": {}})", 1},
           {R"({"amount": "many")", 1},
           {R"({"amount": 4294967296})", 1},
           {R"({"reward_type": "rwd_coin", "exception_data": {"message": "no", "code": 7}})", 0},
       }) {
    // Puts the game in the state of a pending request. Only the offer may be left after the reply,
    // so the wait must have closed as well.
    WaitServerReback::Open(EuWaitInterfaceType::coinReward, 10);
    game().Send("coinReward_Finish", reply);
    EXPECT_THAT(Popups(), ElementsAre("VideoPopUP")) << reply;
    EXPECT_THAT(CallsTo("toast"), SizeIs(toasts)) << reply;
  }
}

TEST_F(CoinReplies, OneWithItsNumbersWrittenAsTextOrOddValuesThatNothingReadsIsGranted) {
  // The text "0" in has_next must count as no: the success popup comes and not another offer. The
  // interval 30.0 is taken as 30, and the odd values in the second reply belong to fields that are
  // not needed.
  for (const char* reply : {R"({"amount": "7", "has_next": "0", "interval_time": 30.0})",
                            R"({"amount": 7, "interval_time": 30, "coin": 1.5, "durian": {},
                                "score": [1]})"}) {
    SCOPED_TRACE(reply);
    Reply(reply);
    EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
    EXPECT_EQ(TextOf("ResultNumber"), "+7");
    EXPECT_EQ(Hub().Compound_Reward_TimeInter.value(), 30);
    EXPECT_THAT(CallsTo("toast"), IsEmpty());
    // The new start gives the second reply a game without the first one's popup and interval.
    Quit();
    StartWithVideos();
  }
}

TEST_F(CoinReplies, OnlyTheLastRequestIsReplayedAfterAVerification) {
  // An earlier request with other arguments. If the replay used it, the comparison at the end
  // would fail.
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::level, "", 0, "", 1, 0, "");
  Reply(R"({"has_next": 1})");
  Watch();
  // Reading the calls also removes them, so the coinReward found at the end can only be the
  // replay.
  const std::string last = CallsTo("coinReward").back();
  // Makes the next reply lead to a verification instead of a reward.
  DevConfig::Ins().isForceAfs = true;
  Reply();
  EXPECT_THAT(CallsTo("showVerify"), SizeIs(1));
  game().Send("verify_Finish", R"({"pass": 1})");
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(last));
}

TEST_F(CoinReplies, GrantedCoinsFlyToTheCounterBeforeTheBalanceIsAskedFor) {
  Reply(R"({"amount": 0})");
  Reply(R"({"amount": 7})");
  EXPECT_EQ(TextOf("ResultNumber"), "+0") << "the second reply is not shown";
  EXPECT_THAT(SecondsUntil([] { return FlyingCoins() > 0; }), IsAbout(0.5));
  // The claim comes while the coins are already out. A second burst would make 24 of the 12.
  game().Tap("m_CliamButton");
  EXPECT_EQ(FlyingCoins(), 12) << "one fly at a time";

  const Ref<Node> coin = &RequireVisible("parentOfCurrency").Child(0);
  Vec2 lastSeen;
  // The comma expression notes the position and then yields false, so the wait goes on until the
  // coin is destroyed and the Ref is empty. What remains is the place where the coin was last
  // seen, which must be near the counter.
  SecondsUntil([&] { return !coin || (lastSeen = coin->transform().Position(), false); });
  EXPECT_LT(Distance(lastSeen, RequireVisible("m_iamButton").transform().Position()), 60);
  // The coin has landed but the popup is still closing. The balance is asked for only once that
  // has gone.
  EXPECT_THAT(CallsTo("queryUserInfo"), IsEmpty());
  SecondsUntil([] { return Popups().empty(); }, 0.5);
  EXPECT_THAT(CallsTo("queryUserInfo"), ElementsAre(R"(["queryUserInfo_PremPopUPSuccess"])"));

  // The largest 32-bit int. The burst stays at 24 coins, twice the earlier one, however large the
  // amount.
  Reply(R"({"amount": 2147483647})");
  game().Step(0.6);
  EXPECT_EQ(FlyingCoins(), 24);
}

// In both styles, and when the screen grows while the popup is up.
TEST_F(CoinReplies, TheBurstKeepsOffTheAmount) {
  for (const char* cashStyle : {"0", "1"}) {
    SCOPED_TRACE(cashStyle);
    game().Answer("getCloudParam:use_new_ui", cashStyle);
    Screen::SetPixelSize({Screen::kWidth, Screen::kMinHeight});
    Reply(R"({"amount": 123456789, "reward_cash": "9876543.5"})");
    game().Step(0.3);
    // The popup was laid out for the lowest screen and now stands on the highest, before its coins
    // appear. A burst placed by the old layout could cover the amount.
    Screen::SetPixelSize({Screen::kWidth, Screen::kMaxHeight});
    SecondsUntil([] { return FlyingCoins() > 0; });
    // Until the coins set off for the counter.
    for (int frame = 0; frame < 30; ++frame) {
      game().StepFrames();
      for (const char* amount : {"ResultNumber", "RPResultNumber"}) {
        const Node* text = FindVisible(amount);
        // Either amount may be hidden, and then there is nothing to keep clear of.
        if (!text) continue;
        for (const Node* coin : RequireVisible("parentOfCurrency").Children()) {
          const Rect overlap =
              coin->transform().WorldRect().Intersection(text->transform().WorldRect());
          // The product is the shared area. Rectangles that only touch along an edge have a width
          // or height of 0 and pass.
          ASSERT_EQ(overlap.size.x * overlap.size.y, 0) << amount << " at frame " << frame;
        }
      }
    }
    SecondsUntil([] { return Popups().empty(); });
  }
}

TEST_F(CoinReplies, TheBonusIsShownAndReported) {
  const struct {
    const char* bonus;
    int countdown;
    const char* shown;
    int resets;
    std::vector<std::string> remaining;
  } cases[] = {{"0.5", 100, "Extra bonus 50%", 0, {}},      {"0.15", 0, "Extra bonus 15%", 1, {}},
               {"0.25", 0, "Extra bonus 25%", 0, {}},       {"0", 59, "Bonus in 0h0m", 0, {"[59]"}},
               {"", 5400, "Bonus in 1h30m", 0, {"[5400]"}}, {"abc", 0, "", 0, {}}};
  // Caption and value are separate texts, so they are joined to compare the line as the player
  // reads it.
  const auto note = [] {
    return TextOf("additionPanel/caption") + TextOf("additionPanel/textValue");
  };
  // A bonus above 0 is shown as a percentage, 0.15 as 15%. Otherwise the countdown is shown in
  // whole hours and minutes: 5400 s give 1h30m and 59 s give 0h0m, while the host is sent the
  // plain seconds. Text that is no number, with no countdown, shows nothing. The order of the
  // cases matters for the resets: 0.15 brings one, and 0.25 right after it brings no other.
  for (const auto& [bonus, countdown, shown, resets, remaining] : cases) {
    SCOPED_TRACE(bonus);
    Reply(fmt::format(R"({{"has_next": 1, "bonus": "{}", "bonus_countdown": {}}})", bonus,
                      countdown));
    game().Step(1);
    EXPECT_EQ(IsShown("additionPanel") ? note() : "", shown);
    EXPECT_THAT(CallsTo("resetAddition"), SizeIs(resets));
    EXPECT_THAT(CallsTo("setRemainingTime"), ElementsAreArray(remaining));
  }

  Quit();
  // A day later a reset is possible again.
  options.now += 24 * 60 * 60;
  StartWithVideos();
  // The case that is switched off comes first. After the other one the reset would be used up, and
  // finding none would prove nothing.
  for (const auto& [on, resets] : {std::pair{"0", 0}, {"1", 1}}) {
    game().Answer("getCloudParam:n_b_pop", on);
    Reply(R"({"has_next": 1, "bonus": "0.5"})");
    game().Step(1);
    EXPECT_EQ(IsShown("additionPanel"), resets == 1);
    EXPECT_THAT(CallsTo("resetAddition"), SizeIs(resets));
  }
}

TEST_F(CoinReplies, WithoutAHostTheSamplesAnswer) {
  using enum EnumEventIdCoinReward;
  // From here on requests are answered by built-in samples, and the last check shows that none
  // reached the host.
  ServerMgr::IsUseAnd() = false;
  for (const auto event :
       {newer_gift, incentive_ad, unlock_fruit_ad, withdraw_return_coin, watch_ad, suspend_coin}) {
    SCOPED_TRACE(NameOf(event));
    ServerCoinRewardMgr::Post(event, "", 0, "", 0, 0, "");
    // Nothing is sent by the test, so the popup can only come from the sample for this event.
    SecondsUntil([] { return IsShown("PremPopUPSuccess"); }, 1.6);
    game().Step(2.1);
  }

  // Chooses the sample that offers a double, which is why the main button reads so below.
  ServerCoinRewardMgr::SetRebackAdType(EnumCoinRewardReback::canDouble);
  ServerCoinRewardMgr::Post(combo, "", 0, "", 0, 0, "");
  ServerCoinRewardMgr::Post(level, "", 0, "", 3, 0, "");
  game().Step(1.6);
  EXPECT_EQ(TextOf(kOk), "Double");
  // The level posted with the request has found its way into the user info.
  EXPECT_EQ(ServerUserInoMgr::UserInfo()->level, 3);
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

}  // namespace
}  // namespace kalvora
