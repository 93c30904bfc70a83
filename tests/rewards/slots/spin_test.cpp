// The two popups that spin, and the result that both lead to.
#include "rewards/server/server_mgr.hpp"
#include "rewards/slots/luck_time_result.hpp"
#include "rewards/slots/slots_test.hpp"

namespace kalvora {
namespace {

using PopUpUI::PushSlotType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The complete argument list of the claim that a result sends, with the prize's token as the one
// part that varies. The other claim in these tests, durian_score, has an empty token, so the two
// can't be mistaken for each other.
std::string ClaimOf(std::string_view token) {
  return fmt::format(R"(["luck_slots","{}",0,"",0,0,"coinReward_luck_slots"])", token);
}

// What holds for the chest and for the reels alike.
class SpinTest : public SlotsTest, public testing::WithParamInterface<std::string> {
 protected:
  // The test parameter is the popup's name and picks the call that opens it. The type reaches the
  // host as the first argument of querySlots.
  void Spin(PushSlotType type = PushSlotType::slots) {
    if (GetParam() == "LuckTimePopUP") return PopManager::Ins().ShowLuckTimePopUP(type);
    PopManager::Ins().ShowSlotReward(type);
  }
  // Must outlast the slower of the two popups: the chest alone takes 4.4 seconds before the result
  // opens.
  void PlayOut() { game().Step(10); }
};

// The same strings serve as test names, as the names that Popups() returns and as the ending of
// the querySlots scene, so they must match the popups exactly.
INSTANTIATE_TEST_SUITE_P(Slots, SpinTest, testing::Values("SlotRewardPopUP", "LuckTimePopUP"),
                         [](const auto& test) { return test.param; });

TEST_P(SpinTest, AsksOnceReportsTheProgressAndCountsTheSpin) {
  Start();
  // The value has to come back as the fifth argument of the durian_score report below.
  Hub().slotProgressCumulative.SetValue(42);
  Spin();
  // The repeated call finds the first spin still waiting, so the host must see a single request.
  Spin();
  EXPECT_THAT(CallsTo("querySlots"),
              ElementsAre(fmt::format(R"(["slots","querySlots_{}"])", GetParam())));
  EXPECT_THAT(CallsTo("coinReward"),
              ElementsAre(R"(["durian_score","",0,"",42,0,"coinReward_durian_score"])"));
  EXPECT_THAT(Events(), AllOf(HasSubstr("App_Slots"), HasSubstr(R"(\"1\")"),
                              HasSubstr("APP_SlotsSum"), Not(HasSubstr("APP_InfoCash"))));

  // An empty reply ends the waiting spin as a failure. Without it the next call would be ignored
  // like the repeat above.
  game().Send("querySlots_Finish", "");
  Spin(PushSlotType::pushslots);
  EXPECT_THAT(CallsTo("querySlots"), ElementsAre(HasSubstr(R"(["pushslots",)")));
  EXPECT_THAT(Events(), AllOf(HasSubstr(R"(\"2\")"), HasSubstr("APP_InfoCash")));
}

TEST_P(SpinTest, ShowsEachPrizeAndClaimsItWithItsOwnToken) {
  // Each reply carries both the amount 25 and the name R$5, so the text shows which of them a
  // prize uses: the cash prize shows its name, the others "x25". A seven is shown as well but
  // never claimed.
  const struct {
    std::string reward, picture, text;
    bool claimed;
  } prizes[] = {
      {"rwd_coin", "art/icons/coin_pile", "x25", true},
      {"rwd_seven", "art/icons/seven", "x25", false},
      {"rwd_withdraw", "paytheod/BR", "R$5", true},
      {"rwd_durian", "art/fruits/fruit_11", "x25", true},
  };
  Start();
  for (const auto& prize : prizes) {
    SCOPED_TRACE(prize.reward);
    Spin();
    // Drops the calls made by opening the popup. The durian_score report is a coinReward too and
    // would otherwise count among the claims below.
    MethodsCalled();
    Reply(prize.reward, "for " + prize.reward);
    PlayOut();
    ASSERT_THAT(Popups(), ElementsAre("LuckTimeResult"));
    EXPECT_EQ(ImageAt("ResultImage").sprite()->name(), prize.picture);
    EXPECT_EQ(TextOf("ResultNumber"), prize.text);
    EXPECT_EQ(Contains(Events(), "APP_SlotsCash"), prize.reward == "rwd_withdraw");

    // The coin prize leaves through the close button to prove that closing claims just as
    // confirming does.
    game().Tap(prize.reward == "rwd_coin" ? "m_CloseButton" : "m_CliamButton");
    // The flag serves as the length of the vector: true gives one expected claim, false gives an
    // empty list.
    EXPECT_EQ(CallsTo("coinReward"), std::vector(prize.claimed, ClaimOf("for " + prize.reward)));
    EXPECT_THAT(CallsTo("queryUserInfo"),
                ElementsAre(R"(["queryUserInfo_slotStop_LuckTimeResult"])"));
  }
}

TEST_P(SpinTest, WaitsForALateReplyAndKeepsItAgainstAStrayOne) {
  Start();
  Spin();
  // Without a reply the popup must stay open for the whole 29 seconds. A shorter default wait
  // would end the spin before the prize comes.
  game().Step(29);
  ASSERT_THAT(Popups(), ElementsAre(GetParam()));
  Reply("rwd_coin");
  // On its own this empty reply would be a failure with a toast. After a prize has arrived it must
  // change nothing.
  game().Send("querySlots_Finish", "");
  PlayOut();
  EXPECT_THAT(Popups(), ElementsAre("LuckTimeResult"));
  EXPECT_THAT(CallsTo("toast"), IsEmpty());
}

TEST_P(SpinTest, AFailedSpinShowsNothingNotEvenAnEarlierPrize) {
  const struct {
    // No value means that the host never answers, which differs from answering with an empty text.
    std::optional<std::string> reply;
    std::string event;
    // Failed, unreadable and overdue replies are explained with a toast. A reply that parses but
    // names an unknown prize ends without one.
    std::size_t toasts;
  } failures[] = {
      {"", "querySlots_Finish", 1},
      {R"({"exception_data":{"code":7}})", "querySlots_Finish", 1},
      {"{broken", "errorJson", 1},
      {std::nullopt, "maxWaitTime:8", 1},
      {R"({"reward":"rwd_pony"})", "", 0},
      {R"({"reward":"max"})", "", 0},
  };
  // Eight seconds lie within the ten of PlayOut, so the case without a reply runs into the limit,
  // and the number returns in its event.
  game().Answer("getCloudParam:st_wait", "8");
  Start();
  Spin();
  // One spin succeeds first, so that a prize left over from it would show up in the failures that
  // follow.
  Reply("rwd_coin");
  PlayOut();
  game().Tap("m_CliamButton");

  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.reply.value_or("no reply"));
    Spin();
    MethodsCalled();
    if (failure.reply) game().Send("querySlots_Finish", *failure.reply);
    PlayOut();
    // By now the spin has ended, so even a valid prize must open no result and claim nothing.
    Reply("rwd_coin", "too late");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(CallsTo("toast").size(), failure.toasts);
    EXPECT_THAT(Events(), HasSubstr(failure.event));
    EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
  }
}

TEST_P(SpinTest, AResultThatIsStillOpenIsClaimedAndMakesWayForTheNext) {
  Start();
  for (const char* token : {"first", "second"}) {
    Spin();
    // This clears the calls after the second spin has begun, yet both claims are expected at the
    // end. The first result is therefore claimed when the second one replaces it, not when the
    // spin starts.
    MethodsCalled();
    Reply("rwd_coin", token);
    PlayOut();
  }
  game().Tap("m_CliamButton");
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(ClaimOf("first"), ClaimOf("second")));
}

TEST_F(SlotsTest, TheChestFliesInAndShowsThePrizeBeforeTheResult) {
  Start();
  PopManager::Ins().Show(PopType::SlotRewardPopUP);
  EXPECT_EQ(RequireVisible("flyBox").transform().Position(), (Vec2{540, 105}));
  Reply("rwd_durian");
  // At 2.4 seconds the box has flown in and is gone. The prize must be visible at 2.6, and the
  // remaining 1.8 seconds complete the 4.4 of the chest.
  game().Step(2.4);
  EXPECT_FALSE(IsShown("flyBox") || IsShown("boxBubbleImage"));
  game().Step(0.2);
  EXPECT_EQ(ImageAt("rewardImage").sprite()->name(), "art/fruits/fruit_11");
  game().Step(kChestSeconds - 2.6);
  EXPECT_THAT(Popups(), ElementsAre("LuckTimeResult"));
}

TEST_F(SlotsTest, WithoutAHostTheChestHoldsTheSamplePrize) {
  Start();
  // With the host switched off the test sends no reply, so the x10 comes from the game itself.
  ServerMgr::IsUseAnd() = false;
  PopManager::Ins().Show(PopType::SlotRewardPopUP);
  game().Step(kChestSeconds);
  EXPECT_EQ(TextOf("ResultNumber"), "x10");
  EXPECT_THAT(CallsTo("querySlots"), IsEmpty());
}

TEST_F(SlotsTest, TheReelsComeToRestOnThePrizeFromLeftToRight) {
  // Where the picture's lower edge rests for each prize. The stops lie a quarter apart, far more
  // than the tolerance of 0.015 used below, so a reel can't pass for resting on a neighbour.
  const std::pair<const char*, float> stops[] = {
      {"rwd_coin", 0.25f}, {"rwd_withdraw", 0.5f}, {"rwd_durian", 0.75f}, {"rwd_seven", 1}};
  Start();
  for (const auto& [reward, stop] : stops) {
    SCOPED_TRACE(reward);
    PopManager::Ins().ShowLuckTimePopUP(PushSlotType::slots);
    EXPECT_EQ(ImageAt("leftReel").sprite()->name(), "luckpay/BR");
    Reply(reward);
    std::array<int, 3> framesAtRest{};
    for (int frame = 0; frame < 600 && IsShown("LuckTimePopUP"); ++frame) {
      for (std::size_t reel = 0; reel < framesAtRest.size(); ++reel) {
        const float position = ImageAt(fmt::format("LuckTimeItem#{}", reel)).uvRect().min.y;
        // Counts frames in a row and starts again whenever the reel is away from the stop, so
        // merely spinning past doesn't count. If the reels settle at frames 100, 130 and 160 and
        // the popup closes at 200, the counts are 100, 70 and 40, which proves the order.
        framesAtRest[reel] = std::abs(position - stop) < 0.015f ? framesAtRest[reel] + 1 : 0;
      }
      game().StepFrames();
    }
    EXPECT_GT(framesAtRest[0], framesAtRest[1]);
    EXPECT_GT(framesAtRest[1], framesAtRest[2]);
    EXPECT_GT(framesAtRest[2], 0);
    game().Tap("LuckTimeResult/m_CliamButton");
  }
}

TEST_F(SlotsTest, TheResultIsAlsoTheDialogForAFailure) {
  Start();
  std::string message;
  // Fourteen sentences of 49 characters make 686, enough to test that a long message still fits
  // its text box.
  for (int i = 0; i < 14; ++i) message += "Your account must be three days old to cash out. ";
  int confirmed = 0;
  PopManager::Ins().ShowLuckTimeResult(false, 1, 0, {&Hub(), [&] { ++confirmed; }}, message);
  game().Step(0.5);
  EXPECT_EQ(TextOf("ResultLose"), message);
  EXPECT_THAT(OverflowingTexts(), IsEmpty());
  EXPECT_FALSE(IsShown("ResultImage") || IsShown("m_CloseButton") ||
               IsShown("LuckTimeResult/title"));
  const Rect card = RequireVisible("LuckTimeResult/card").transform().WorldRect();
  EXPECT_GE(card.min.y, 360) << "The native ad needs the room below";
  // A given callback replaces the refresh of the user info. The second dialog has none, so there
  // the same button asks for it.
  game().Tap("m_CliamButton");
  EXPECT_EQ(confirmed, 1);
  EXPECT_THAT(CallsTo("queryUserInfo"), IsEmpty());
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());

  // With an empty message the dialog falls back to its own text about the network.
  PopManager::Ins().ShowLuckTimeResult(false, "withDraw_Finish", 0, 0, {}, "");
  game().Step(0.5);
  EXPECT_THAT(TextOf("ResultLose"), HasSubstr("Network problem"));
  EXPECT_THAT(Events(), HasSubstr("withDraw_Finish"));
  game().Tap("m_CliamButton");
  EXPECT_EQ(CallsTo("queryUserInfo").size(), 1u);
}

}  // namespace
}  // namespace kalvora
