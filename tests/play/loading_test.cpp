// The ways through the loading screen's gate.
#include "core/game_data_manager.hpp"
#include "engine/scene/scene.hpp"
#include "support/play_test.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Sends the host's two opening replies apart or together, so that each test picks their order and
// moment against the loading bar. The screen opens the game once both have come and the bar has
// run far enough.
class LoadingTest : public PlayTest {
 protected:
  void HostStarts() { game().Send("init_Finish", "{}"); }
  void UserInfoComes() { game().Send("queryUserInfo_Finish", UserInfo()); }
  void BothCome() {
    HostStarts();
    UserInfoComes();
  }

  static bool IsLoading() { return IsShown("LoadingPopUp"); }
  static bool OffersReload() { return IsShown("m_reloadBtn"); }
};

// Both replies are in at time zero, yet the screen is still up after 2.1 s and gone after 2.25 s,
// so it is the bar that holds the gate here.
TEST_F(LoadingTest, EarlyRepliesWaitForTheBarAndThenTheGameBeginsOnce) {
  Launch();
  int begun = 0;
  Scene::FindFirst<MainUIManager>()->OnLoadFinsh.Subscribe(AppOwner(), [&begun] { ++begun; });
  EXPECT_THAT(CallsTo("init"), ElementsAre(R"(["","0",""])"));
  BothCome();
  game().Step(2.1);
  EXPECT_THAT(Popups(), ElementsAre("LoadingPopUp"));
  EXPECT_THAT(MethodsCalled(), Not(testing::Contains("enterMainPage")));

  game().Step(0.15);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(MethodsCalled(), testing::IsSupersetOf({"loadReward", "enterMainPage"}));

  // A second pair of replies and 11 s more must start nothing. MethodsCalled has already taken the
  // first enterMainPage, so a call found below would be a second start.
  BothCome();
  game().Step(11);
  EXPECT_EQ(begun, 1);
  EXPECT_THAT(CallsTo("enterMainPage"), IsEmpty());
}

TEST_F(LoadingTest, TheSandboxLeadsToTheMainScreenByTheStartUpsCallsInOrder) {
  UseSandbox();
  StartAsNewPlayer();
  EXPECT_FALSE(IsLoading());
  const std::vector<std::string> expected = {"init", "release", "getFruitWeightDic",
                                             "getFruitScaleDic", "enterMainPage"};
  std::vector<std::string> called = MethodsCalled();
  // Drops the calls that are not under test but keeps repeats, so a start-up call made twice fails
  // the comparison just as a wrong order does.
  std::erase_if(called, [&](const auto& name) { return std::ranges::count(expected, name) == 0; });
  EXPECT_EQ(called, expected);
}

TEST_F(LoadingTest, PastNinetyPercentTheLaterReplyClosesItAtOnce) {
  for (const bool hostFirst : {true, false}) {
    Launch();
    game().Step(1.4);
    // At 1.4 s the first reply alone must not close the screen. The second one closes it with no
    // step in between, whichever of the two it is.
    hostFirst ? HostStarts() : UserInfoComes();
    EXPECT_TRUE(IsLoading());
    hostFirst ? UserInfoComes() : HostStarts();
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(CallsTo("enterMainPage"), SizeIs(1));
    Quit();
  }
}

TEST_F(LoadingTest, AFailedStartStopsTheBarIsReportedOnceAndCanBeReloaded) {
  Launch();
  // Takes the calls of the launch itself out of the record, so that what is read below stems from
  // the failures.
  MethodsCalled();
  game().Send("init_Finish", R"({"exception_data":{"code":7,"message":"down"}})");
  // An empty reply is a second failure. The single element expected of recordEvent shows that it
  // adds no report of its own.
  game().Send("init_Finish", "");
  EXPECT_TRUE(OffersReload());
  EXPECT_THAT(CallsTo("recordEvent"),
              ElementsAre(testing::AllOf(HasSubstr("net_error_dialog_show"),
                                         HasSubstr("init_Finish"), HasSubstr("down"))));
  EXPECT_THAT(CallsTo("toast"), IsEmpty());

  // Good replies after the failure do not set the bar going again: 3 s would be enough for a
  // running bar, yet the reload button is still there.
  BothCome();
  game().Step(3);
  ASSERT_TRUE(OffersReload()) << "the bar stands short of the gate";

  game().Tap("m_reloadBtn");
  EXPECT_FALSE(OffersReload());
  EXPECT_THAT(CallsTo("init"), ElementsAre(R"(["","0",""])"));
  // No reply is sent after the tap. Those that came while the bar stood still are remembered, and
  // the new run closes the screen when it gets far enough.
  game().Step(2.3);
  EXPECT_FALSE(IsLoading());
}

TEST_F(LoadingTest, AFailedUserInfoOnlyToastsAndTheReloadComesAfterTenSecondsOfEachRun) {
  Launch();
  HostStarts();
  game().Send("queryUserInfo_Finish", "");
  EXPECT_THAT(CallsTo("toast"), SizeIs(1));
  for (int run = 0; run < 2; ++run) {
    // 9.8 s into a run there is no button, at 10.1 s there is. The second pass shows that a reload
    // starts the ten seconds afresh.
    game().Step(9.8);
    EXPECT_FALSE(OffersReload());
    game().Step(0.3);
    game().Tap("m_reloadBtn");
  }
  // The third run has only just begun, so the screen can close here only if the progress of an
  // earlier run still counts.
  UserInfoComes();
  EXPECT_FALSE(IsLoading()) << "an earlier run of the bar counts";
}

TEST_F(LoadingTest, AUserInfoWithIdsBeyondAnIntOrWrittenAsTextEndsTheWait) {
  // 4294967296 is 2^32, one more than 32 bits can hold. In the second set the coin count comes as
  // text and must still arrive as 12, next to a text that is no number at all.
  for (const auto& [changes, coins] :
       {std::pair{R"({"user_id": 4294967296, "reg_stamp": 1.7e12})", 0},
        {R"({"user_id": "123", "debris": "none", "coin": "12"})", 12}}) {
    SCOPED_TRACE(changes);
    Launch();
    HostStarts();
    game().Send("queryUserInfo_Finish", UserInfo(changes));
    game().Step(2.3);
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(CallsTo("toast"), IsEmpty());
    EXPECT_EQ(GameDataManager::Instance().coinNumber.value(), coins);
    Quit();
  }
}

TEST_F(LoadingTest, TheStartSwitchHoldsTheGameBackAcrossLaunches) {
  Launch();
  game().Tap("m_toggle");
  Quit();

  Launch();
  BothCome();
  game().Step(3);
  EXPECT_FALSE(IsShown("m_Slider"));
  // The failing tap shows that the start button cannot be used while the switch holds the game
  // back, even with both replies in.
  EXPECT_ANY_THROW(game().Tap("m_startBtn"));
  game().Tap("m_toggle");
  // Turning the switch back does not begin the run. These 3 s would fill a bar, yet the start
  // button must still be there to be tapped.
  game().Step(3);
  game().Tap("m_startBtn");
  game().Step(2.3);
  EXPECT_FALSE(IsLoading());
  Quit();

  // The switch was left in its first position, and that too must outlast the quit: this launch
  // gets through.
  StartAsNewPlayer();
  EXPECT_FALSE(IsLoading());
}

TEST_F(LoadingTest, NoVideoIsLoadedAheadWhileEarningIsOff) {
  Launch();
  // Sent before the gate opens, because loadReward otherwise goes out together with enterMainPage.
  game().Send("OnlineEarningSwitchChanged", "0");
  BothCome();
  MethodsCalled();
  game().Step(2.5);
  EXPECT_THAT(CallsTo("enterMainPage"), SizeIs(1));
  EXPECT_THAT(CallsTo("loadReward"), IsEmpty());
}

TEST_F(LoadingTest, APushIsActedOnWhenTheScreenCloses) {
  Launch();
  // The push arrives while the screen is up. It has to be kept, and its event logged only after
  // the screen has closed.
  game().Send("push_Finish", "pushslots");
  BothCome();
  EXPECT_FALSE(Logged("APP_InfoEnter"));
  game().Step(2.5);
  EXPECT_TRUE(Logged("APP_InfoEnter"));
}

TEST_F(LoadingTest, OnlyASandboxSaysThatItIsOneAndOnlyDevelopersGetTheirButtons) {
  Launch();
  EXPECT_FALSE(IsShown("sandboxNotice"));
  EXPECT_FALSE(IsShown("btnDevSendFinal"));
  Quit();

  options.dev = {"isUseDevPanel=true"};
  game().Answer("getCloudParam:sandbox", "1");
  Launch();
  EXPECT_THAT(TextOf("sandboxNotice"), HasSubstr("no real money"));
  // 1.5 s is past the point from which the later reply closes the screen at once, so the two
  // developer buttons need not wait for the rest of the bar.
  game().Step(1.5);
  game().Tap("btnDevSendFinal");
  game().Tap("btnDevOnNetRefresh");
  EXPECT_FALSE(IsLoading());
}

}  // namespace
}  // namespace kalvora
