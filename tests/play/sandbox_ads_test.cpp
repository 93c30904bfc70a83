// The sandbox's ads above the whole game.
#include "engine/audio/audio_listener.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "support/play_test.hpp"

namespace kalvora {
namespace {

using testing::IsEmpty;

class SandboxAdsTest : public PlayTest {
 protected:
  SandboxAdsTest() {
    UseSandbox();
    StartPlaying();
  }
};

TEST_F(SandboxAdsTest, AFullScreenAdTakesAllInputAndOutlastsASceneLoad) {
  int rewards = 0;
  AdMgr::Ins()->ShowRV("box", "gift", {AppOwner(), [&] { ++rewards; }});
  game().Step(0.5);
  // The press would drop a fruit and Escape would ask about leaving. The empty board and the empty
  // popup list show that neither got past the ad.
  game().Press({300, 900});
  game().Release();
  game().PressKey(Key::Escape);
  EXPECT_THAT(ReadBoardState().fruits, IsEmpty());
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_TRUE(AudioListener::IsPaused());

  // The ad lives on through the load, so its reward still comes, exactly once, and the sound
  // returns.
  Scene::Load(Scene::ActiveName());
  game().Step(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(SandboxAdsTest, TheNativeAdDoesNotStayOverTheBoardAfterASceneLoad) {
  game().Tap("settingBtn");
  ASSERT_TRUE(IsShown("SandboxNative/frame"));
  // The load takes the settings away without their close button, so the ad has to go with the
  // scene.
  Scene::Load(Scene::ActiveName());
  game().Step(1);
  EXPECT_FALSE(IsShown("SandboxNative/frame"));
}

}  // namespace
}  // namespace kalvora
