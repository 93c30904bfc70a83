// The two tasks: their waits, their videos, and their rewards.
#include "core/game_data_manager.hpp"
#include "engine/scene/scene.hpp"
#include "rewards/tasks/entrance_watch_ad.hpp"
#include "rewards/tasks/task_mgr_fly_bubble.hpp"
#include "rewards/tasks/task_mgr_watch_ad.hpp"
#include "support/play_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kBubble[] = "Entrance_FlyBubble/btn";
constexpr char kBox[] = "Entrance_WatchAd/btn";

class TasksTest : public PlayTest {
 protected:
  // Both entrances have a switch of their own; the tests turn them together. A change is seen the
  // next time that the code asks, with no message sent.
  void Switch(const char* value) {
    game().Answer("getCloudParam:opencointips", value);
    game().Answer("getCloudParam:opeboxtips", value);
  }

  void StartWithTasks() {
    Switch("1");
    StartPlaying();
  }

  // Plays the server's answer with the seconds that each entrance has to wait; 0 opens it at once.
  void SendWaits(int bubble, int box) {
    SendReply(fmt::format(
        R"({{"suspend_coin":{{"on":1,"countdown":{}}},"watch_ad":{{"on":1,"countdown":{}}}}})",
        bubble, box));
  }

  void SendReply(std::string json) { game().Send("TaskInfoFinish", std::move(json), "TaskMgr"); }

  // The quotes belong to the match, so a name that merely contains this one does not pass.
  static auto Event(std::string name) { return HasSubstr("\"" + name + "\""); }
};

TEST(TaskTimeTest, ShowsHoursOnlyFromTheFirstHourOn) {
  // Negative time shows as zero. Hours are not wrapped into days: 360,061 s is 100 hours and 61 s,
  // hence 100:01:01.
  const std::pair<int, const char*> cases[] = {
      {-5, "00:00"}, {65, "01:05"}, {3599, "59:59"}, {3600, "01:00:00"}, {360061, "100:01:01"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(Entrance_WatchAd::FormatSeconds(seconds), text);
  }
}

TEST_F(TasksTest, AWaitIsTakenWhateverTheSwitchThatNothingReadsHolds) {
  StartWithTasks();
  // The "on" fields hold an object and a list here instead of a number. The countdowns beside them
  // must still be read.
  SendReply(R"({"suspend_coin":{"on":{},"countdown":2},"watch_ad":{"on":[1],"countdown":4}})");
  EXPECT_EQ(TextOf("textTimer"), "00:04");
}

TEST_F(TasksTest, TheEntrancesOpenWhenTheirWaitsAreOver) {
  StartWithTasks();
  SendWaits(2, 4);
  EXPECT_FALSE(IsShown(kBubble) || IsShown("goAd"));
  EXPECT_EQ(TextOf("textTimer"), "00:04");
  // A tap during the wait is refused with a log line and calls nothing on the platform.
  game().Tap(kBox);
  EXPECT_TRUE(Logged("box time not right "));
  EXPECT_THAT(MethodsCalled(), IsEmpty());

  // The bubble's 2 s are over while the box still has 2 of its 4 to go, so the two waits run
  // apart.
  game().Step(2.1);
  EXPECT_TRUE(IsShown(kBubble));
  EXPECT_EQ(TextOf("textTimer"), "00:02");
  game().Step(5);
  EXPECT_TRUE(IsShown("goAd"));
  EXPECT_FALSE(IsShown("goTimer"));
  // Each entrance reports its appearance once, though several seconds pass after it.
  EXPECT_THAT(CallsTo("recordEvent"),
              ElementsAre(Event("pop_entrance_show"), Event("video_entrance_show")));
}

TEST_F(TasksTest, ANewReplyEndsTheOldWaitsAndABadOneChangesNothing) {
  StartWithTasks();
  game().Answer("isReady", "true");
  SendWaits(2, 100);
  // The new waits replace the old ones: without that, the box would still be counting down from
  // 100.
  SendWaits(0, 0);
  EXPECT_EQ(TextOf("textTimer"), "00:00");
  // An empty text, an error reply and a field of the wrong type must leave both entrances open,
  // yet each still records that a reply came.
  for (const char* bad : {"", R"({"exception_data":{}})", R"({"watch_ad":7})"}) {
    SendReply(bad);
    EXPECT_TRUE(IsShown(kBubble) && IsShown("goAd")) << bad;
    EXPECT_THAT(CallsTo("recordEvent"), testing::Contains(HasSubstr("taskInfo_Finish"))) << bad;
  }
  game().Tap(kBox);
  EXPECT_THAT(CallsTo("showReward"), SizeIs(1));
}

TEST_F(TasksTest, SwitchedOffTheyRefuseAndThenHideForGood) {
  StartWithTasks();
  SendWaits(0, 0);
  game().Step(1);
  Switch("0");
  // Reads off the calls made so far, so that the check below covers the two taps alone.
  MethodsCalled();
  game().Tap(kBubble);
  game().Tap(kBox);
  EXPECT_THAT(MethodsCalled(), IsEmpty());

  Switch("on");
  SendWaits(2, 2);
  Switch("0");
  SendWaits(0, 0);
  // The 2 s waits that began while the tasks were on would end in this time. Their end must not
  // bring the entrances back.
  game().Step(3);
  EXPECT_FALSE(IsShown(kBubble) || IsShown(kBox));
}

TEST_F(TasksTest, OnlyAWatchedVideoIsPosted) {
  StartWithTasks();
  game().Answer("isReady", "true");
  SendWaits(0, 0);
  game().Step(1);
  for (const auto& [entrance, event] : {std::pair{kBubble, "suspend_coin"}, {kBox, "watch_ad"}}) {
    game().Tap(entrance);
    // A skipped video leaves the entrance open, which is why the same one can be tapped again
    // right away.
    PlayVideo(/*watchedToEnd=*/false);
    EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
    game().Tap(entrance);
    PlayVideo();
    EXPECT_THAT(CallsTo("coinReward"),
                ElementsAre(fmt::format(R"(["{}","",12.5,"BRL",0,0,""])", event)));
  }
  // The posted bubble stays hidden until new waits arrive, and a wait of 0 shows it again.
  EXPECT_FALSE(IsShown(kBubble));
  SendWaits(0, 0);
  EXPECT_TRUE(IsShown(kBubble));
}

TEST_F(TasksTest, APressWaitsTenSecondsForAVideoToLoad) {
  StartWithTasks();
  SendWaits(0, 0);
  // Presses the box with no video ready, lets the given time pass, then reports the load.
  // Readiness is true by then in all three cases, so what decides is the result and the time since
  // the press.
  const auto videosAfter = [&](double seconds, const char* result) {
    game().Answer("isReady", "false");
    game().Tap(kBox);
    game().Step(seconds);
    game().Answer("isReady", "true");
    game().Send("OnRewardAdLoaded", result);
    return CallsTo("showReward").size();
  };
  EXPECT_EQ(videosAfter(1, "0"), 0u);
  EXPECT_EQ(videosAfter(10.5, "1"), 0u);
  // A press is good for ten seconds: a load at 9.5 s still starts the video, while one at 10.5 s
  // comes too late.
  EXPECT_EQ(videosAfter(9.5, "1"), 1u);
}

TEST_F(TasksTest, ASkippedVideoThatHadToLoadIsNotFollowedByAnother) {
  StartWithTasks();
  SendWaits(0, 0);
  game().Tap(kBox);
  game().Send("OnRewardAdLoaded", "2");  // Some other load has failed; the wait goes on.
  game().Answer("isReady", "true");
  game().Send("OnRewardAdLoaded", "1");
  EXPECT_THAT(CallsTo("showReward"), SizeIs(1));

  PlayVideo(/*watchedToEnd=*/false);
  // The first press was used up when its video started. A later load must not start a second one
  // without a tap.
  game().Send("OnRewardAdLoaded", "1");
  EXPECT_THAT(CallsTo("showReward"), IsEmpty());
}

TEST_F(TasksTest, OnlyATasksOwnRewardAsksForNewWaits) {
  StartWithTasks();
  const auto requestsAfter = [&](const std::string& reply) {
    game().Send("coinReward_Finish", reply);
    return CallsTo("taskInfo").size();
  };
  // The scene name in the reply decides, and it is compared with its case: "Watch_Ad" asks for
  // nothing. The samples of both tasks carry names that match.
  EXPECT_EQ(requestsAfter(R"({"sceneParams":"coinReward_watch_ad"})"), 1u);
  EXPECT_EQ(requestsAfter(R"({"sceneParams":"coinReward_Watch_Ad"})"), 0u);
  EXPECT_EQ(requestsAfter(R"({"sceneParams":""})"), 0u);
  EXPECT_EQ(requestsAfter(TaskMgr_FlyBubble::EditorJson()), 1u);
  EXPECT_EQ(requestsAfter(TaskMgr_WatchAd::EditorJson()), 1u);
  Switch("0");
  EXPECT_EQ(requestsAfter(R"({"sceneParams":"coinReward_watch_ad"})"), 0u);
}

TEST_F(TasksTest, TheDevelopersSampleNeedsNoServer) {
  // The option has to be set before the start. The sample waits then run without any reply: the
  // box is open by 5 s and the bubble by 9 s.
  options.dev = {"isUseTask=true"};
  StartWithTasks();
  game().Step(5);
  EXPECT_TRUE(IsShown("goAd"));
  EXPECT_FALSE(IsShown(kBubble));
  game().Step(4);
  EXPECT_TRUE(IsShown(kBubble));
}

TEST_F(TasksTest, BothPayOnTheSandboxAndComeBack) {
  UseSandbox(R"({"videoSeconds": 1, "bubbleTask": {"waitSeconds": 30, "coins": 700},
                 "boxTask": {"waitSeconds": 31, "coins": 1100}})");
  StartPlaying();
  const Data& coins = GameDataManager::Instance().coinNumber;
  // Long enough for the longer of the two waits, so both entrances are open before the first tap.
  game().Step(31);
  // The balances add up: 700 for the bubble, then 700 + 1,100 = 1,800 after the box.
  for (const auto& [entrance, balance] : {std::pair{kBubble, 700}, {kBox, 1800}}) {
    game().Tap(entrance);
    game().Step(12);
    EXPECT_EQ(coins.value(), balance);
    ASSERT_THAT(Popups(), IsEmpty());
  }
  EXPECT_FALSE(IsShown(kBubble) || IsShown("goAd"));

  // The waits go on through a new round.
  Scene::Load(Scene::ActiveName());
  game().Step(2);
  EXPECT_TRUE(IsShown("goTimer"));
  // Since the reload 22 s have passed, less than either wait of 30 or 31 s. Both can be open just
  // because the time before the reload counts too.
  game().Step(20);
  EXPECT_TRUE(IsShown(kBubble) && IsShown("goAd"));
}

}  // namespace
}  // namespace kalvora
