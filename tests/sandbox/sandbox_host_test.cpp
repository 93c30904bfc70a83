#include "sandbox/sandbox_host.hpp"

#include "drive/inspect.hpp"
#include "engine/app/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "support/sandbox_test.hpp"

namespace kalvora::sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(SandboxTest, AnswersTheStartLaterAndInOrder) {
  Call("init", "", "0", "");
  RunFrames();
  EXPECT_THAT(Messages(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(Messages(),
              ElementsAre("init_Finish", "OnlineEarningSwitchChanged", "queryUserInfo_Finish"));
}

TEST_F(SandboxTest, AVideoPaysOnlyIfItIsNotSkipped) {
  Call("showReward", "scene");
  Input::Push(Input::KeyPressed{Key::Escape});
  RunFrames();
  EXPECT_FALSE(Input::KeyDown(Key::Escape));
  RunSeconds(3.1);
  EXPECT_EQ(PayloadOf("setRewardListener_onRewardedVideoAdClosed"), "1");
  EXPECT_THAT(Messages(), ElementsAre("setRewardListener_onRewardedVideoAdOpened",
                                      "setRewardListener_onRewardedVideoStarted", "VideoOnShow",
                                      "setRewardListener_onRewardedVideoCompleted",
                                      "setRewardListener_onRewarded",
                                      "setRewardListener_onRewardedVideoAdClosed"));

  Call("showReward", "scene");
  RunSeconds(2.5);
  Messages();
  RequireVisible("SandboxVideo/btnSkip").Get<Button>()->onClick();
  RunSeconds(1);
  EXPECT_EQ(PayloadOf("setRewardListener_onRewardedVideoAdClosed"), "0");
  EXPECT_THAT(Messages(), ElementsAre("setRewardListener_onRewardedVideoAdClosed"));
}

TEST_F(SandboxTest, TheNativeFrameCoversThePixelsAskedFor) {
  Screen::SetPixelSize({540, 960});
  Call("showNative", "NA", 100.0f, 700.0f, 300.0f, 200.0f);
  RunFrames();
  EXPECT_EQ(RequireVisible("SandboxNative/frame").transform().WorldRect(),
            (Rect{{200, 120}, {600, 400}}));
  Call("hideNative");
  EXPECT_EQ(FindVisible("SandboxNative"), nullptr);
}

TEST_F(SandboxTest, AnUnknownMethodIsLoggedAndAnsweredNeutrally) {
  EXPECT_EQ(JavaObject("Host").CallText("frobnicate", 1), std::nullopt);
  EXPECT_TRUE(Logged("unknown method frobnicate"));
}

TEST_F(SandboxTest, AnOverlayIsMergedKeyByKey) {
  Configure(R"({"cloud": {"cardbg": "0"}, "coinsPerCash": 40})");
  const JavaObject java("Host");
  EXPECT_EQ(java.CallText("getCloudParam", "cardbg"), "0");
  EXPECT_EQ(java.CallText("getCloudParam", "sandbox"), "1");
  EXPECT_EQ(java.CallText("getCloudParam", "coin2cash"), "40");
}

TEST_F(SandboxTest, ABrokenOverlaySaysWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\n  \"country\": BR}", "line 3"},
      {"[]", "expected a JSON object"},
      {R"({"contry": "BR"})", "/contry is no setting"},
      {R"({"country": "ID", "cloud": {"a": "1", "b": 1}})", "/cloud/b has the wrong type"},
      {R"({"goods": [{"id": 1}, {"coin": "many"}]})", "/goods/1/coin has the wrong type"},
      {R"({"coinsPerCash": 0})", "out of range"},
  };
  for (const auto& [json, where] : cases) {
    const Overlay overlay{"mine.json", json};
    EXPECT_THAT([&] { Settings::Load(overlay); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(testing::StartsWith("mine.json: "), HasSubstr(where))));
  }
}

}  // namespace
}  // namespace kalvora::sandbox
