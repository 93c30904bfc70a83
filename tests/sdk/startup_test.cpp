/*
 * Runs the SDK's start-up under different conditions and checks the calls it makes, their order
 * and what it stores. Start-up is registration followed by initialisation, and it has to be
 * repeated after each Restart.
 */
#include "core/crypto_prefs.hpp"
#include "engine/app/application.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/bridge_test_base.hpp"
#include "sdk/log_tool.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using SdkStartupTest = BridgeTestBase;

TEST_F(SdkStartupTest, CallsTheHostInOrderAndLoadsANativeAdTwoSecondsLater) {
  // Starts from another rate, so that the 60 below must come from the start-up.
  Application::SetTargetFrameRate(30);
  StartSdk();
  EXPECT_THAT(
      AllCalls(),
      ElementsAre(
          "getCloudParam(LOGSwitch)", "init(, 0, )",
          R"(recordEvent(App_Fun_Show, [{"name":"MainPage"}]))",
          StartsWith(R"(recordEvent(App_Operation, [{"name":"PlayGame","from":"MainPage")")));
  EXPECT_TRUE(LogTool::logFlg());
  EXPECT_EQ(Application::TargetFrameRate(), 60);

  // 1.9 and then 2.1 seconds enclose the two-second delay from both sides.
  RunSeconds(1.9);
  EXPECT_THAT(Calls(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(Calls(), ElementsAre("loadNative(NA)"));
}

TEST_F(SdkStartupTest, SurvivesASceneLoadAndStartsOnce) {
  StartSdk();
  Calls();
  Scene::Load("Empty");
  RunFrames(2);
  // A second Init must not repeat any host call.
  VantorAdManager::Instance().Init();

  EXPECT_THAT(Calls(), IsEmpty());
  for (const char* name : {"VantorManager", "VantorAdverManager", "AdEventJson"}) {
    EXPECT_TRUE(Scene::Find(name)) << name;
  }
}

TEST_F(SdkStartupTest, CompletesWithoutAHost) {
  platform.host = nullptr;
  // The restart makes the new launch begin without a host.
  Restart();
  StartSdk();
  RunSeconds(3);
  EXPECT_FALSE(VantorAdManager::Instance().IsReadyVideo());
  EXPECT_THAT(AllCalls(), IsEmpty());
}

TEST_F(SdkStartupTest, CountsLaunchesUpToFourAndEachDayOnce) {
  constexpr double kDay = 24 * 3600;
  constexpr double kFebruary14 = 1'802'606'400;  // Noon of the 45th day of 2027.
  // The launch count stops at 4 while login days go on. Day 365 is 14 February again, and as a day
  // is remembered by its number in the year, it counts as seen and the total stays 3.
  const struct {
    int day, launches, loginDays;
  } kLaunches[] = {{0, 1, 1}, {0, 2, 1}, {1, 3, 2}, {1, 4, 2}, {2, 4, 3}, {365, 4, 3}};
  for (const auto& [day, launches, loginDays] : kLaunches) {
    device.unixAtLaunch = kFebruary14 + day * kDay;
    Restart();
    StartSdk();
    EXPECT_EQ(CryptoPrefs::GetInt("Vantor_LAUNCH_COUNT"), launches);
    EXPECT_EQ(CryptoPrefs::GetInt("Vantor_Login_Count"), loginDays);
  }
  // Days are numbered from 1: 31 + 14 = 45.
  EXPECT_EQ(CryptoPrefs::GetInt("44"), 0);
  EXPECT_EQ(CryptoPrefs::GetInt("45"), 1);
}

}  // namespace
}  // namespace kalvora
