/*
 * Checks how the game answers the refusal of a reward and what a human verification leads to. A
 * refusal comes as a reply with a code: 1029 asks for a verification, 1031 and 1033 bring a
 * warning, and 1030 brings the limit, which outranks both. The first fixture plays the host and
 * sends the replies by hand. The second lets the sandbox keep guards of its own and taps the
 * buttons of its verification.
 */
#include "core/dev_config.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "sdk/online/static_online_params.hpp"
#include "support/merge_rewards_test.hpp"
#include "ui/texts/hyperlink_text.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr char kAbnormal[] = "HumanMachineFailed";
constexpr char kTomorrow[] = "HumanMachineFailed_Tomorrow";

class Verification : public MergeRewardsTest {
 protected:
  // Sends a refusal as the given message. Each doubled brace is printed as one, so 1029 arrives as
  // {"exception_data":{"message":"no","code":1029}}.
  void Refuse(int code, std::string message = "coinReward_Finish") {
    game().Send(std::move(message),
                fmt::format(R"({{"exception_data":{{"message":"no","code":{}}}}})", code));
  }

  // Opens an offer and asks for its video.
  void TakeOffer() {
    RewardItem_SupplementCombo(true).ShowVideoPop();
    game().Step(0.5);
    game().Tap("VideoPopUP/btnOK");
  }

  // Needs an open popup, since back() has no meaning on an empty list. The half second lets the
  // popup settle before it is tapped.
  void ClosePopup() {
    game().Step(0.5);
    game().Tap(Popups().back() + "/m_CloseButton");
  }
};

TEST_F(Verification, APassSendsTheRefusedRequestAgainWhileItsOfferIsOpen) {
  game().Answer("isReady", "true");
  StartPlaying();
  TakeOffer();
  PlayVideo();
  game().Step(0.5);
  // Kept because CallsTo takes the calls out; the repeated request must equal this copy, argument
  // for argument.
  const auto request = CallsTo("coinReward");
  ASSERT_EQ(request.size(), 1u);

  Refuse(1029);
  EXPECT_THAT(CallsTo("showVerify"), ElementsAre("[]"));
  game().Send("verify_Finish", R"({"pass":1})");
  EXPECT_EQ(CallsTo("coinReward"), request);
  EXPECT_THAT(Popups(), ElementsAre("VideoPopUP"));

  // The first of these replies is no pass and ends the wait, so the pass after it finds no request
  // to repeat.
  game().Send("verify_Finish", "");
  game().Send("verify_Finish", R"({"pass":1})");
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
}

TEST_F(Verification, AnyOtherResultClosesTheOffer) {
  const struct {
    const char* reply;
    std::vector<std::string> popups;
    const char* event;
    const char* values;
  } cases[] = {
      {R"({"pass":0})", {kAbnormal}, "abnormal_dialog_show", R"({"reason":"human"})"},
      {R"({"pass":2})", {kTomorrow}, "limit_dialog_show", R"({"reason":"human"})"},
      {R"({"pass":2,"message":[{}]})", {kTomorrow}, "limit_dialog_show", R"({"reason":"human"})"},
      {R"({"pass":3})", {}, "verify", R"({"reason":""})"},
      {R"({"exception_data":{}})", {}, nullptr, nullptr},
      {"not a record", {}, nullptr, nullptr},
  };
  StartPlaying();
  for (const auto& [reply, popups, event, values] : cases) {
    SCOPED_TRACE(reply);
    RewardItem_Compound().ShowVideoPop();
    // Drops the calls that opening the offer made, so that only those caused by the reply are
    // looked at.
    MethodsCalled();
    game().Send("verify_Finish", reply);
    EXPECT_THAT(Popups(), ElementsAreArray(popups));
    EXPECT_THAT(CallsTo("toast"), IsEmpty());
    if (event) {
      EXPECT_THAT(EventsNamed(event), ElementsAre(values));
    } else {
      EXPECT_THAT(EventsNamed("verify"), IsEmpty());
    }
    if (!popups.empty()) ClosePopup();
  }
}

TEST_F(Verification, TheCodesLeadToTheirPopupsAndTheLimitOutranksAWarning) {
  StartPlaying();
  // 1028 and 1034 lie just outside the known codes 1029 to 1033. A reply with no exception in it
  // does nothing either.
  for (const int unknown : {0, 1028, 1034}) Refuse(unknown);
  game().Send("OnAdShowReportEnd", "{}");
  EXPECT_THAT(MethodsCalled(), IsEmpty());

  RewardItem_Compound().ShowVideoPop();
  Refuse(1033, "OnAdClickReportEnd");
  EXPECT_THAT(Popups(), ElementsAre(kAbnormal));
  EXPECT_THAT(EventsNamed("abnormal_dialog_show"), ElementsAre(R"({"reason":"server_1031"})"));
  Refuse(1029);
  EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), 19);

  Refuse(1030, "OnAdShowReportEnd");
  Refuse(1031);
  Refuse(1029);
  RewardItem_Compound().ShowVideoPop();
  EXPECT_THAT(Popups(), ElementsAre(kTomorrow));
  // 1029 came twice, but after a warning or the limit it asks for no verification, nor for the
  // user info.
  EXPECT_THAT(CallsTo("showVerify"), IsEmpty());
  EXPECT_THAT(CallsTo("queryUserInfo"),
              ElementsAre(R"(["OnCoinReward_1031_1032_1033"])", R"(["OnCoinReward_1030"])",
                          R"(["OnCoinReward_1031_1032_1033"])"));

  // The limit's event waits for the time at which the block ends: with a stamp 500 s ahead it is
  // recorded now, with the interval 500.
  SendUserInfo(fmt::format(R"({{"block_ad_stamp":{}}})", Time::UnixSeconds() + 500));
  EXPECT_THAT(EventsNamed("limit_dialog_show"),
              ElementsAre(R"({"reason":"limit","interval":500})"));
  ClosePopup();
  EXPECT_FALSE(ReadBoardState().paused);
  EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), 3600);
}

TEST_F(Verification, ARefusalIsToldByItsCodeWhateverItsMessageAndDuration) {
  StartPlaying();
  for (const char* refusal :
       {R"({"exception_data":{"code":1030,"message":{"why":1}},"query_duration":1.5})",
        R"({"exception_data":{"code":1030,"message":[1]},"query_duration":{}})"}) {
    SCOPED_TRACE(refusal);
    RewardItem_Compound().ShowVideoPop();
    game().Send("coinReward_Finish", refusal);
    EXPECT_THAT(Popups(), ElementsAre(kTomorrow));
    EXPECT_THAT(CallsTo("queryUserInfo"), ElementsAre(R"(["OnCoinReward_1030"])"));
    ClosePopup();
  }
}

TEST_F(Verification, TheSupportLinkReportsAtOnceAndThanksUnlessThePopupHasClosed) {
  StartPlaying();
  Refuse(1031);
  game().Step(0.5);
  const auto clickLink = [&] {
    auto& text = *RequireVisible("DesText").Get<HyperlinkText>();
    const Vec2 link = text.transform().LocalToWorld()(text.Links().at(0).boxes.at(0).Center());
    // World positions count y from the bottom and the pointer from the top: on a screen 1920 high,
    // a link at 300 is pressed at 1620.
    game().Press({link.x, options.size.y - link.y});
    game().Release();
  };

  clickLink();
  EXPECT_THAT(EventsNamed("ac_feedback"), ElementsAre(R"({"reason":"server_1031"})"));
  EXPECT_THAT(SecondsUntil([&] { return !CallsTo("toast").empty(); }), IsAbout(0.5));

  clickLink();
  // Closing within the 0.5 s drops the thanks; the full second after it gives a late toast time to
  // show up.
  game().Tap("m_CloseButton");
  game().Step(1);
  EXPECT_THAT(CallsTo("toast"), IsEmpty());
}

TEST_F(Verification, TheTestKeysActOnlyUnderTheirSwitch) {
  StartPlaying();
  const auto pressAll = [&] {
    for (const Key key : {Key::Digit2, Key::Digit1, Key::Digit3, Key::A}) game().PressKey(key);
  };
  pressAll();
  EXPECT_THAT(CallsTo("queryUserInfo"), IsEmpty());

  DevConfig::Ins().isUseTestKeyBoard = true;
  game().PressKey(Key::M);
  EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
  pressAll();
  EXPECT_EQ(CallsTo("showVerify").size(), 1u);
  EXPECT_THAT(CallsTo("queryUserInfo"), ElementsAre(R"(["OnCoinReward_1031_1032_1033"])",
                                                    R"(["OnCoinReward_1030"])", R"(["test"])"));
  EXPECT_EQ(BlockAdMgr::GetInterval(), 10);
}

class SandboxGuards : public Verification {
 protected:
  // Leaves no popup of the reward open.
  void EarnOnce() {
    TakeOffer();
    // The request marks the end of the video. The half second after it leaves the sandbox time to
    // answer before the popups are dismissed.
    SecondsUntil([&] { return !CallsTo("coinReward").empty(); });
    game().Step(0.5);
    DismissPopups();
  }

  void TakeOfferUntil(std::string_view view) {
    TakeOffer();
    SecondsUntil([&] { return IsShown(view); });
    game().Step(0.5);
  }

  void Answer(const std::string& button) {
    game().Tap("SandboxVerify/" + button);
    game().Step(0.5);
  }
};

TEST_F(SandboxGuards, AVerificationHoldsTheRewardBackUntilItIsPassed) {
  UseSandbox(R"({"guards":{"verifyEvery":1}})");
  StartPlaying();
  EarnOnce();
  const int coins = Hub().coinNumber.value();
  ASSERT_GT(coins, 0);

  TakeOfferUntil("SandboxVerify");
  Answer("btnFail");
  EXPECT_THAT(Popups(), ElementsAre(kAbnormal));
  DismissPopups();
  EXPECT_EQ(Hub().coinNumber.value(), coins);

  TakeOfferUntil("SandboxVerify");
  Answer("btnPass");
  DismissPopups();
  EXPECT_GT(Hub().coinNumber.value(), coins);

  // The first failure here is the second in all and still brings the warning; the next, with no
  // pass between them, brings the limit.
  for (const char* verdict : {kAbnormal, kTomorrow}) {
    TakeOfferUntil("SandboxVerify");
    Answer("btnFail");
    EXPECT_THAT(Popups(), ElementsAre(verdict));
    DismissPopups();
  }
}

TEST_F(SandboxGuards, TheDailyLimitBlocksAdsUntilTheNextDay) {
  UseSandbox(R"({"guards":{"dailyLimit":1}})");
  StartPlaying();
  EarnOnce();
  TakeOfferUntil(kTomorrow);
  EXPECT_TRUE(BlockAdMgr::BlockedAd());

  Quit();
  StartPlaying();
  EXPECT_TRUE(BlockAdMgr::BlockedAd());
  const int coins = Hub().coinNumber.value();
  const std::int64_t secondsLeft = BlockAdMgr::GetInterval();
  EXPECT_LE(secondsLeft, 24 * 60 * 60);

  Quit();
  // Moves the clock on by what is left of the block while the game is not running, so the next
  // start falls after its end.
  options.now += static_cast<double>(secondsLeft);
  StartPlaying();
  EarnOnce();
  EXPECT_GT(Hub().coinNumber.value(), coins);
}

}  // namespace
}  // namespace kalvora
