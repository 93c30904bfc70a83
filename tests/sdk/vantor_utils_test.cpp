/*
 * Exercises the SDK's helpers for logging, stored dates, countdowns, layout and files, together
 * with its clock. Time is under the test's control: moving unixAtLaunch passes time, and Restart
 * shows that a stored moment survives a new launch. Limits are tried one second before and exactly
 * on them.
 */
#include "sdk/vantor_utils.hpp"

#include "engine/app/application.hpp"
#include "engine/base/log.hpp"
#include "engine/resources/resources.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/vantor_time_manager.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using LogToolTest = EngineTest;
using VantorUtilsTest = EngineTest;
using TimeManagerTest = EngineTest;

TEST_F(LogToolTest, TagsAndColoursItsLinesWhileItIsOn) {
  log.clear();
  // Dropped, because the tool has not been switched on yet.
  LogTool::DebugLog("before start-up");
  LogTool::Init(true);
  // Only the last part of the path goes into the tag, and "{0}" is printed as it stands because
  // the message is not a format string.
  LogTool::DebugLog("x {0}", LogTool::Color::red, "some/folder/File", "Op");
  // Without a tag the caller's source file and function are used; TestBody is the method
  // GoogleTest puts a test's code in.
  LogTool::DebugLog("x");
  LogTool::Error("x", "File", "Op");
  LogTool::Error("x", std::nullopt, "Op");
  LogTool::Init(false);
  LogTool::Error("after");
  // Switching the tool off keeps the engine's Info lines out of the log too.
  Log::Info("the engine's own line");

  EXPECT_THAT(log,
              ElementsAre("<color=#ff0000>[File_Op]:x {0}</color>",
                          "[vantor_utils_test.cpp_TestBody]:x", "[File_Op]:x", "Error!!! [_Op]:x"));
}

TEST_F(VantorUtilsTest, StoresDatesInLocalTimeAndReadsDamagedOnesAsLongAgo) {
  // The stored text carries no zone: 08:00 UTC becomes 05:00 here.
  device.utcOffsetSeconds = -3 * 3600;
  VantorUtils::SaveCurrTime2Store("when");
  EXPECT_EQ(VantorUtils::GetStoreStringByKey("when"), "2027-01-15 05:00:00");
  EXPECT_EQ(VantorUtils::GetDateTimeFromStore("when"), LocalNow());

  // A date must exist and match the form to the character. 30 February, hour 24, other separators,
  // a sign in the month and letters in the seconds all fall back to 1990.
  for (const char* text : {"", "soon", "2027-02-30 00:00:00", "2027-01-15 24:00:00",
                           "2027/01/15 05:00:00", "2027--1-15 05:00:00", "2027-01-15 05:00:xx"}) {
    VantorUtils::SaveStoreStringByKeyValue("when", text);
    EXPECT_EQ(DateText(VantorUtils::GetDateTimeFromStore("when")), "1990-01-01 00:00:00") << text;
  }
}

TEST_F(VantorUtilsTest, APlayerIsNewForADayFromTheFirstLoginOnly) {
  EXPECT_TRUE(VantorUtils::isNewUser());
  VantorUtils::SaveFirstLoginTime();

  // 1440 minutes are one day, so this is its last second.
  device.unixAtLaunch += 1440 * 60 - 1;
  Restart();
  // Saving again must keep the first moment; otherwise the player would still be new after the day
  // is over.
  VantorUtils::SaveFirstLoginTime();
  EXPECT_TRUE(VantorUtils::isNewUser());
  device.unixAtLaunch += 1;
  EXPECT_FALSE(VantorUtils::isNewUser());
}

TEST_F(VantorUtilsTest, CountdownsNameTheDaysFromTwoOn) {
  // At zero or below there is no text. A single full day isn't shown, so 30 hours read 06:00:00;
  // 74 hours are 3 days and 2 hours, and the short form drops the rest.
  const struct {
    std::chrono::seconds left;
    std::optional<std::string> full;
    std::optional<std::string> brief;
  } cases[] = {
      {-5s, std::nullopt, std::nullopt},   {0s, std::nullopt, std::nullopt},
      {61s, "00:01:01", "00:01:01"},       {30h, "06:00:00", "06:00:00"},
      {48h, "2 days  00:00:00", "2 days"}, {74h, "3 days  02:00:00", "3 days"},
  };
  for (const auto& [left, full, brief] : cases) {
    EXPECT_EQ(VantorUtils::CountDownTimeString(LocalNow() + left), full);
    EXPECT_EQ(VantorUtils::CountDownTimeShortString(LocalNow() + left), brief);
  }
}

TEST_F(VantorUtilsTest, TheTenthFinishedRoundIsMarked) {
  for (int round = 1; round <= 11; ++round) {
    VantorUtils::GameFinishAttributionEvent();
    EXPECT_EQ(VantorUtils::FinishNum(), round);
    EXPECT_EQ(VantorUtils::UpPlay10(), round >= 10);
  }
}

TEST_F(VantorUtilsTest, MakesRoomOnlyOnTheDeviceItIsAskedFor) {
  // At the top, room means moving down by 30, at the bottom up by 4. Leading blanks and letter
  // case don't matter for the iPad, but the model must begin with the word.
  const std::pair<const char*, float> cases[] = {
      {"iPhone12,3", -30}, {"  IPad7,1", 4}, {"iPhone9,1", 0}, {"not an ipad", 0}};
  for (const auto& [model, y] : cases) {
    device.model = model;
    Node& node = Node::Create("bar");
    VantorUtils::FitsIphoneXByPosIsTop(node, true, 30);
    VantorUtils::FitsIPadByPosIsTop(node, false, 4);
    EXPECT_EQ(node.transform().LocalPosition().y, y) << model;
  }
}

TEST_F(VantorUtilsTest, WritesThePictureForSharingOnce) {
  const auto picture = Application::DataFolder() / "share.png";
  VantorUtils::Share();
  const auto first = ReadFile(picture);
  EXPECT_THAT(first, testing::Optional(testing::StartsWith("\x89PNG")));

  // The source is changed so that a second write would show in the file.
  WriteResource("Vantor/share.png", "another");
  VantorUtils::Share();
  EXPECT_EQ(ReadFile(picture), first);
}

TEST_F(VantorUtilsTest, FindsFilesByPattern) {
  for (const char* name : {"Assets/b.txt", "Assets/deep/a.txt", "Assets/c.png"}) {
    WriteResource(name, "");
  }
  std::vector<std::string> files;
  // A missing folder adds nothing and is no error.
  VantorUtils::GetFiles(folder.path() / "missing", "*", files);
  VantorUtils::GetFiles(folder.path(), "*.txt", files);
  EXPECT_THAT(files, ElementsAre("Assets/b.txt", "Assets/deep/a.txt"));

  EXPECT_EQ(VantorUtils::GetFile(folder.path(), "?.png"), "Assets/c.png");
  EXPECT_THAT(errors, IsEmpty());
  // Two files match, so there is no single answer: the result is empty and the error names the
  // pattern.
  EXPECT_EQ(VantorUtils::GetFile(folder.path(), "*.txt"), std::nullopt);
  EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("*.txt")));
}

TEST_F(TimeManagerTest, TheWindowOpensAtTheFirstQuestionAndNeverAgain) {
  // Time before the first question doesn't count towards the window.
  device.unixAtLaunch += 5000;
  EXPECT_TRUE(VantorTimeManager::Ins().Time24());

  device.unixAtLaunch += 24 * 3600 - 1;
  Restart();
  EXPECT_TRUE(VantorTimeManager::Ins().Time24());
  EXPECT_EQ(VantorTimeManager::Ins().timeStr(), "00:00:01");
  device.unixAtLaunch += 1;
  EXPECT_FALSE(VantorTimeManager::Ins().Time24());
  // Asking after the end must not open a new window.
  EXPECT_FALSE(VantorTimeManager::Ins().Time24());
}

TEST_F(TimeManagerTest, ScalesThePhysicsStepFromItsDefaultAndResetsBoth) {
  VantorTimeManager& time = VantorTimeManager::Ins();
  time.ChangeTimeScale(2);
  // The step is the default times 0.5. Scaling the current step instead would give 2 * 0.5, the
  // default again.
  time.ChangeTimeScale(0.5f);
  EXPECT_FLOAT_EQ(Time::FixedDelta(), Time::kDefaultFixedDelta / 2);
  time.Stop();
  EXPECT_EQ(Time::Scale(), 0);
  time.Reset();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::FixedDelta(), Time::kDefaultFixedDelta);
}

}  // namespace
}  // namespace kalvora
