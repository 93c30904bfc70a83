// The developer's panels, and the substitutes for ads and verification.
#include "app/dev/dev_panel_verify.hpp"
#include "core/game_data_manager.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/toggle.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/verification/human_machine_data.hpp"
#include "rewards/verification/server_afs_mgr.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "support/play_test.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr char kPanel[] = "DevPanelMainPlaying";

// Starts the game with a chosen set of developer switches and collects in heard what the callbacks
// report, in order of arrival.
class DevPanelTest : public PlayTest {
 protected:
  void StartWith(std::vector<std::string> switches) {
    options.dev = std::move(switches);
    StartPlaying();
  }

  void OpenPanel() {
    game().Send("enterDebugMode", "1");
    game().Step(0.5);
  }

  Action Note(const char* what) {
    // The action is tied to AdMgr but captures the fixture, so it must not run after the test
    // ends.
    return {AdMgr::Ins(), [this, what] { heard.emplace_back(what); }};
  }

  static int HeldKind() { return ReadBoardState().held.value().kind; }

  std::vector<std::string> heard;
};

TEST_F(DevPanelTest, NothingOpensThePanelWithoutItsSwitch) {
  // Test keys alone do not open the panel: neither the host's message nor the B key gets through
  // without isUseDevPanel.
  StartWith({"isUseTestKeyBoard=true"});
  OpenPanel();
  EXPECT_FALSE(IsShown(kPanel));
  game().PressKey(Key::B);
  EXPECT_FALSE(IsShown(kPanel));
}

TEST_F(DevPanelTest, TheKeyNeedsTheTestKeysAndTheMessageMustSayOne) {
  StartWith({"isUseDevPanel=true"});
  // B also needs isUseTestKeyBoard, which is not given here, and the message is refused because it
  // does not say 1.
  game().PressKey(Key::B);
  game().Send("enterDebugMode", "0");
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_TRUE(Logged("测试模式给的不是'1'"));
  Quit();

  StartWith({"isUseDevPanel=true", "isUseTestKeyBoard=true"});
  game().PressKey(Key::B);
  EXPECT_TRUE(IsShown(kPanel));
  EXPECT_THAT(OverflowingTexts(), IsEmpty());
}

TEST_F(DevPanelTest, AChosenFruitKeepsComingUntilARandomOneIsAskedFor) {
  StartWith({"isUseDevPanel=true"});
  OpenPanel();
  FindVisible("dropdownCreateFruit")->Get<Dropdown>()->SetValue(6);
  EXPECT_EQ(HeldKind(), 6);
  // The choice must outlast a drop; 1.5 seconds gives the next fruit time to appear.
  game().Press({540, 1500});
  game().Release();
  game().Step(1.5);
  EXPECT_EQ(HeldKind(), 6);

  game().Tap("btnChangenextFruit");
  EXPECT_FALSE(FindVisible("togCreateSelectedFruit")->Get<Toggle>()->IsOn());
  // Starting the scene afresh shows that the choice is gone: the board is empty and the held fruit
  // is no longer 6.
  game().Tap("btnReloadScene");
  game().Step(1.5);
  EXPECT_THAT(ReadBoardState().fruits, IsEmpty());
  EXPECT_NE(HeldKind(), 6);
}

TEST_F(DevPanelTest, TheSwitchesReachTheRewardsAndTheSlots) {
  StartWith({"isUseDevPanel=true"});
  OpenPanel();
  game().Tap("togUseCoinReward");
  EXPECT_FALSE(RewardMgr::isUseCompoundReward());

  GameDataManager& hub = GameDataManager::Instance();
  hub.slotProgressCumulative.SetValue(7);
  // With progress at 7, the first tap puts the goal one step away at 8, and the second sets it to
  // 21. The hub and the user info both hold the goal and must agree.
  for (const int target : {8, 21}) {
    game().Tap("togFastSlots");
    EXPECT_EQ(hub.slotProgressMax.value(), target);
    EXPECT_EQ(ServerUserInoMgr::UserInfo()->next_slots_score, target);
  }
}

TEST_F(DevPanelTest, TheRewardPopupsPanelPicksTheSampleReply) {
  StartWith({"isUseDevPanel=true"});
  game().Send("coinReward_Finish", R"({"reward_type":"rwd_coin","amount":5,"has_next":1})");
  game().Step(0.5);
  game().Tap("togCanDouble");
  EXPECT_TRUE(ServerCoinRewardMgr::SampleReply().OffersMore());
  game().Tap("togCollect");
  EXPECT_FALSE(ServerCoinRewardMgr::SampleReply().OffersMore());
}

TEST_F(DevPanelTest, TheSubstituteLoadsAVideoInASecondUnlessMadeToFail) {
  StartWith({"isUseEditorAd=true"});
  AdMgr& ads = *AdMgr::Ins();
  ads.AddEventOnLoadAdSuccess({&ads, [this] { heard.emplace_back("loaded"); }});
  ads.LoadAd("");
  game().Step(0.5);
  // The load is made to fail halfway through its second, so waiting longer does not make the ad
  // ready.
  game().Tap("btnLoadFail");
  game().Step(1);
  EXPECT_FALSE(ads.IsReadyAd());

  ads.LoadAd("");
  game().Step(1.1);
  EXPECT_TRUE(ads.IsReadyAd());
  // The failed load reported no success; the single entry is from the second one.
  EXPECT_THAT(heard, ElementsAre("loaded"));
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(DevPanelTest, TheSubstituteVideoGivesOnlyAtItsEnd) {
  StartWith({"isUseEditorAd=true"});
  AdMgr::Ins()->ShowRV("test", "test", Note("give"), Note("close"), Note("error"));
  game().Step(0.5);
  // Closed halfway, the video reports its close and gives no reward.
  game().Tap("bntClose");
  game().Step(1);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("close"));

  AdMgr::Ins()->ShowRV("test", "test", Note("give"), Note("close"), Note("error"));
  // Left to run to its end, the video gives the reward first and then closes by itself.
  game().Step(1.1);
  EXPECT_THAT(heard, ElementsAre("give", "close"));
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(CallsTo("showReward"), IsEmpty());
}

TEST_F(DevPanelTest, TheSubstituteNativeAdComesAndGoesWithItsPopup) {
  StartWith({"isUseEditorAd=true"});
  game().Tap("settingBtn");
  game().Step(0.5);
  // The native ad's panel comes up by itself with the settings and must leave when they are
  // closed, though nothing taps it.
  EXPECT_THAT(Popups(), ElementsAre("SettingPopUPView", "DevPanel_AdNative"));
  game().Tap("SettingPopUPView/m_CloseGameButton");
  game().Step(0.5);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(DevPanelTest, TheKeyWMakesUpABalanceAndAPrice) {
  StartWith({"isUseTestKeyBoard=true"});
  game().PressKey(Key::W);
  const GameDataManager& hub = GameDataManager::Instance();
  // The two ranges do not meet, so the made-up balance is below the price whatever numbers are
  // drawn.
  EXPECT_THAT(hub.coinNumber.value(), AllOf(Ge(30), Le(69)));
  EXPECT_THAT(hub.NextNeedCoin.value(), AllOf(Ge(100), Le(199)));
}

TEST_F(DevPanelTest, TheSecondFailedVerificationIsFinal) {
  StartPlaying();
  ServerAfsMgr::onHumanMachineVerification().Subscribe(
      AdMgr::Ins(), [this](const std::string& reply) { heard.push_back(reply); });
  // A success in between does not reset the count of failures: the first failure gives reply 0 and
  // the next one reply 2.
  for (const char* button : {"btnFail", "btnSuccess", "btnFail"}) {
    PopManager::Ins().Show(PopType::DevPanel_Verify);
    game().Step(0.5);
    game().Tap(button);
    // The panel is gone as soon as a button is tapped, which lets the next round show a new one.
    EXPECT_EQ(DevPanel_Verify::instance(), nullptr);
  }
  const auto reply = HumanMachineData::GetEditorData_Str;
  EXPECT_THAT(heard, ElementsAre(reply(0), reply(1), reply(2)));
}

}  // namespace
}  // namespace kalvora
