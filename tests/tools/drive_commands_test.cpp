// The driver's line protocol, on which scripts outside the project depend.
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/commands.hpp"
#include "engine/base/strings.hpp"
#include "engine/time/time.hpp"
#include "support/play_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kOk[] = R"({"ok":true})";

class DriveCommandsTest : public PlayTest {
 protected:
  // The lines of the answer.
  std::vector<std::string> Script(const std::string& commands) {
    std::istringstream input(commands);
    std::stringstream output;
    // Every call uses the same driver, so the game's state carries over from one script to the
    // next, while `allWell` speaks for the latest script alone.
    allWell = RunCommands(game(), input, output);
    std::vector<std::string> replies;
    for (std::string line; std::getline(output, line);) replies.push_back(line);
    return replies;
  }

  // Parsing also checks that the last reply is valid JSON. The script must yield at least one
  // reply, as back() needs a line.
  Json LastReply(const std::string& commands) { return Json::parse(Script(commands).back()); }

  bool allWell = false;
};

TEST_F(DriveCommandsTest, EachCommandGetsOneLineAndAFailureDoesNotEndTheScript) {
  // Five lines give three replies, because the comment and the blank line get none. The early
  // `state` fails, yet the launch after it still runs.
  EXPECT_THAT(Script("# a comment\n\nstate\nlaunch\nstep 0.5"),
              ElementsAre(R"({"ok":false,"error":"launch comes first"})", kOk, kOk));
  EXPECT_FALSE(allWell);
  // Half a second is 30 frames at 60 a second; one more frame makes 31/60, which is 0.517 to three
  // decimals.
  EXPECT_EQ(LastReply("state")["time"], 0.517);
  EXPECT_TRUE(allWell);
}

TEST_F(DriveCommandsTest, AWrongCommandSaysWhyAndRunsNoFrame) {
  StartPlaying();
  // Opens the settings popup, which then covers this button for the "covered by" case below.
  game().Tap("settingBtn");
  // Each command is paired with a part of the error it must give. The byte \xff cannot occur in
  // UTF-8, so that case also shows that the reply stays parsable, and 2147483648 is one more than
  // a signed 32-bit integer holds.
  const std::pair<const char*, const char*> kCases[] = {
      {"dance", "no such command"},
      {"launch", "already launched"},
      {"step", "missing"},
      {"step 1 2", "too many"},
      {"step -1", "forward"},
      {"press 1 nan", "number"},
      {"key Enter\xff", "no such key"},
      {"tap", "argument is missing"},
      {"tap settingBtn#1", "missing or hidden"},
      {"tap settingBtn", "covered by SettingPopUPView"},
      {"ui ExitSure", "missing or hidden"},
      {"place 11 0 0", "0 to 10"},
      {"set key true", "number, text or null"},
      {"set key 2147483648", "number"},
  };
  const double before = Time::Now();
  for (const auto& [command, why] : kCases) {
    // A reply without an error reads as empty text, so a command that wrongly succeeds fails here
    // with its name.
    EXPECT_THAT(LastReply(command).value("error", ""), HasSubstr(why)) << command;
    EXPECT_EQ(Time::Now(), before) << command;
  }
}

TEST_F(DriveCommandsTest, AfterAFailedLaunchEveryCommandFailsAndSaysWhy) {
  UseSandbox();
  // A folder under the database's name makes the launch fail. It has to be there before the script
  // runs.
  std::filesystem::create_directories(folder.path() / "sandbox-ledger.db");  // Cannot be opened.
  const std::vector<std::string> replies = Script("launch\nstate\nstep 1\nget a\nset a 1\nlaunch");
  // Stops the test here if a reply is missing, before the indexing below.
  ASSERT_EQ(replies.size(), 6u);
  const Json launch = Json::parse(replies[0]);
  EXPECT_EQ(launch["ok"], false);
  // Covers the second launch too, which repeats the first error instead of trying again.
  for (std::size_t i = 1; i < replies.size(); ++i) {
    EXPECT_EQ(
        replies[i],
        WriteJson({{"ok", false},
                   {"error", "the game failed to launch: " + launch["error"].get<std::string>()}}));
  }
  EXPECT_FALSE(allWell);
}

TEST_F(DriveCommandsTest, PreferencesKeepTheirTypes) {
  // Values set before the launch are read after it. The number 2.0 must not come back as 2, the
  // two spaces in the text must survive, and a key never set reads as null.
  Script("set count 3\nset share 2.0\nset name \"two  words\"\nlaunch");
  EXPECT_THAT(Script("get count\nget share\nget name\nget nothing"),
              ElementsAre(R"({"ok":true,"value":3})", R"({"ok":true,"value":2.0})",
                          R"({"ok":true,"value":"two  words"})", R"({"ok":true,"value":null})"));
}

TEST_F(DriveCommandsTest, AScriptPlaysTheHost) {
  const Json startUp = LastReply("launch\ncalls")["calls"];
  EXPECT_EQ(WriteJson(startUp[0]), R"({"method":"init","args":["","0",""]})");
  // Asking for the calls empties the list, so asking again at once finds none.
  EXPECT_THAT(LastReply("calls")["calls"], IsEmpty());

  // One space ends the message name and the rest is payload as written, so the second space and
  // the trailing one both arrive.
  Script("send ReceiveExtraData  as it stands ");
  EXPECT_TRUE(Logged("ReceiveExtraData:  as it stands "));
  const Json click = LastReply("send AdEventJson.BannerOnClick {\"From\": \"x\"}\ncalls")["calls"];
  EXPECT_EQ(click[0]["args"][0], "APP_Ads_Click");

  // The final `calls` takes the start-up calls away, leaving showNative to come from the tap
  // below.
  Script("send init_Finish {}\nsend queryUserInfo_Finish " + UserInfo() + "\nstep 3\ncalls");
  Script("answer isReadyNative:NA true\ntap settingBtn");
  EXPECT_THAT(MethodsCalled(), testing::Contains("showNative"));
}

TEST_F(DriveCommandsTest, StateAndUiDescribeTheScreenInPixels) {
  // Has to be set before StartPlaying builds the driver.
  options.size = {540, 960};
  StartPlaying();
  Json state = LastReply("place 3 1.25 0\nstate");
  EXPECT_EQ(WriteJson(state["held"]), R"({"kind":0,"x":0.0,"y":-2.9})");
  // No frame runs between `place` and `state`, so the fruit is still where it was put, in board
  // units rather than pixels.
  EXPECT_EQ(WriteJson(state["fruits"]), R"([{"kind":3,"x":1.25,"y":0.0,"radius":0.43}])");
  // Releasing drops the held fruit, and the next one is not there yet.
  EXPECT_TRUE(LastReply("press 100 500\nmove 120 500\nrelease\nstate")["held"].is_null());

  state = LastReply("key Escape\nstep 1\nstate");
  EXPECT_EQ(state["popups"], Json::array({"ExitSure"}));
  EXPECT_EQ(state["paused"], true);

  const Json nodes = LastReply("ui ExitSure/stayButton")["nodes"];
  // The button itself and the text below it.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]["interactable"], true);
  EXPECT_EQ(nodes[1]["text"], TextOf("stayButton"));
  EXPECT_EQ(nodes[1]["overflow"], false);

  const std::vector<int> rect = nodes[0]["rect"];
  // The rectangle is left, top, width and height, so [100, 200, 80, 40] would be pressed at 140,
  // 220. That the popup closes shows that `ui` and `press` share one pixel scale.
  Script(fmt::format("press {} {}\nrelease", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace kalvora
