// What surrounds the board: the main screen, settings, the way out, spinners and toasts.
#include "core/game_data_manager.hpp"
#include "engine/app/screen.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/interface.hpp"
#include "support/play_test.hpp"
#include "ui/loading/pop_ad_loading_view.hpp"
#include "ui/loading/pop_loading_view.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/toasts/notify_mgr.hpp"
#include "ui/toasts/toast_mgr.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using ShellTest = PlayTest;

TEST_F(ShellTest, TheScoreShowsWithoutGrouping) {
  StartPlaying();
  GameDataManager::Instance().score.SetValue(1234);
  EXPECT_EQ(TextOf("scoreText"), "1234");
}

TEST_F(ShellTest, OnlyControlsKeepThePointerFromTheBoard) {
  constexpr float kSpacing = 30;
  StartPlaying();
  // A toast is put up to show that it lets the pointer through as well.
  ToastMgr::Ins()->SetOpen_Constant("in nobody's way");
  game().StepFrames();
  // Samples the screen every 30 units. A point may hit nothing or something that can be tapped;
  // any other hit would swallow a press meant for the board.
  for (float y = 0; y < Screen::Size().y; y += kSpacing) {
    for (float x = 0; x < Screen::Size().x; x += kSpacing) {
      const Node* hit = HitTest({x, y});
      ASSERT_TRUE(!hit || TapTarget({x, y})) << PathOf(*hit) << " is in the way";
    }
  }
}

TEST_F(ShellTest, TheSwitchesActAtOnceAndAreRemembered) {
  StartPlaying();
  game().Tap("settingBtn");
  EXPECT_FALSE(IsShown("MusicClose") || IsShown("ShockClose"));
  game().Tap("MusicToggle");
  game().Tap("ShockToggle");
  EXPECT_TRUE(AudioListener::IsPaused());
  // Turning the switch off must not itself rumble; turning it on again after the restart does.
  EXPECT_EQ(game().device().rumbleCount, 0);
  Quit();

  StartPlaying();
  EXPECT_TRUE(AudioListener::IsPaused());
  game().Tap("settingBtn");
  EXPECT_TRUE(IsShown("MusicClose") && IsShown("ShockClose"));
  game().Tap("MusicToggle");
  game().Tap("ShockToggle");
  EXPECT_FALSE(IsShown("MusicClose") || IsShown("ShockClose"));
  EXPECT_FALSE(AudioListener::IsPaused());
  EXPECT_GT(game().device().rumbleCount, 0);
}

TEST_F(ShellTest, TheSettingsCarryTheNativeAdAndLeadToTheLegalPages) {
  game().Answer("isReadyNative", "true");
  StartPlaying();
  game().Tap("settingBtn");
  EXPECT_THAT(CallsTo("showNative"), SizeIs(1));
  game().Tap("m_preButton");
  game().Tap("m_userButton");
  const std::vector<std::string>& opened = game().device().openedAddresses;
  ASSERT_THAT(opened, SizeIs(2));
  EXPECT_NE(opened[0], opened[1]);

  game().Tap("m_CloseGameButton");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(CallsTo("hideNative"), SizeIs(1));
}

TEST_F(ShellTest, TheNativeAdStaysClearOfTheSettingsOnShortAndTallScreens) {
  UseSandbox();
  for (const float height : {1920.0f, 2400.0f}) {
    options.size = {1080, height};
    StartPlaying();
    game().Tap("settingBtn");
    game().Step(1);
    const Rect card = RequireVisible("SettingPopUPView/card").transform().WorldRect();
    const Rect ad = RequireVisible("SandboxNative/frame").transform().WorldRect();
    // World y grows upwards, so the top edge of the ad has to lie below the bottom edge of the
    // card.
    EXPECT_LT(ad.Max().y, card.min.y) << height;
    Quit();
  }
}

TEST_F(ShellTest, ANewGameEmptiesTheBoardWithoutStartingUpAgain) {
  StartPlaying();
  game().Press({300, 900});
  game().Release();
  game().Step(3);
  ASSERT_THAT(ReadBoardState().fruits, SizeIs(1));

  game().Tap("settingBtn");
  game().Tap("m_replayBtn");
  game().Step(1);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(ReadBoardState().fruits, IsEmpty());
  EXPECT_TRUE(ReadBoardState().held);
  EXPECT_THAT(MethodsCalled(), testing::Each(Not(testing::AnyOf("init", "enterMainPage"))));

  // The board is a new one by now. Its text changes only if it listens to the user info as the old
  // one did.
  game().Send("queryUserInfo_Finish", UserInfo(R"({"durian":3})"));
  EXPECT_EQ(TextOf("maxFruitNumberText"), "3");
}

TEST_F(ShellTest, TheBackKeyAsksAgainHoweverItsPopupWentAndOnlyYesQuits) {
  StartPlaying();
  for (const char* wayOut : {"m_CloseButton", "stayButton"}) {
    // Three presses in a row open one popup, not three. Going round twice shows that either way
    // out lets the key ask again.
    for (int presses = 0; presses < 3; ++presses) game().PressKey(Key::Escape);
    EXPECT_THAT(Popups(), ElementsAre("ExitSure"));
    game().Tap(wayOut);
    EXPECT_THAT(Popups(), IsEmpty());
  }
  game().PressKey(Key::Escape);
  // Here the popup goes with its scene and not by a button, and the key must still work
  // afterwards.
  Scene::Load(Scene::ActiveName());
  game().StepFrames(2);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(CallsTo("quitApp"), IsEmpty());

  game().PressKey(Key::Escape);
  game().Tap("m_CliamButton");
  EXPECT_THAT(CallsTo("quitApp"), SizeIs(1));
}

TEST_F(ShellTest, TheSpinnerIsReusedAndOnlyItCountsAsAPopup) {
  StartPlaying();
  PopManager& popups = PopManager::Ins();
  popups.Show(PopType::PopLoadingView);
  const Ref<PopUp> first = PopUpUI::PopLoadingView::instance();
  popups.HidePopLoadingView();
  EXPECT_FALSE(ReadBoardState().paused);
  popups.Show(PopType::PopLoadingView);
  // Hiding keeps the spinner, so the second Show brings back the same object.
  EXPECT_EQ(PopUpUI::PopLoadingView::instance(), first.get());
  EXPECT_THAT(Popups(), ElementsAre("PopLoadingView"));
  // The spinner covers the settings button, and a tap on something covered throws. The same tap
  // goes through at the end, when both spinners are hidden.
  EXPECT_ANY_THROW(game().Tap("settingBtn"));
  popups.HidePopLoadingView();

  PopUpUI::PopADLoadingView::Show();
  EXPECT_TRUE(IsShown("PopADLoadingView"));
  EXPECT_THAT(Popups(), IsEmpty());
  popups.HidePopadLoadingView();
  game().Tap("settingBtn");
}

TEST_F(ShellTest, TheSpinnerGivesUpOnALostReplyAndEachWaitHasItsWholeTime) {
  StartPlaying();
  PopManager& popups = PopManager::Ins();
  popups.Show(PopType::PopLoadingView);
  game().Step(10);
  popups.HidePopLoadingView();
  // The first wait used up 10 s. If its timer had gone on, it would end this one after 5 s. The
  // spinner is still there at 14.9 s and gone at 15.1 s, so the second wait has its own 15 s.
  popups.Show(PopType::PopLoadingView);
  game().Step(14.9);
  EXPECT_THAT(Popups(), ElementsAre("PopLoadingView"));
  EXPECT_THAT(CallsTo("toast"), IsEmpty());

  game().Step(0.2);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(ReadBoardState().paused);
  EXPECT_THAT(CallsTo("toast"), ElementsAre(testing::HasSubstr(LocaleMgr::notifyNetError())));
  game().Tap("settingBtn");
}

TEST_F(ShellTest, AToastReplacesTheLastAndStaysATenthOfASecondForEachByte) {
  StartPlaying();
  ToastMgr::Ins()->SetOpen_Constant("first");
  // Counted with one toast up, so an equal count at the end means that the later toasts took its
  // place.
  const std::size_t roots = Scene::Roots().size();
  ToastMgr::Ins()->SetOpen("合成大水果");
  // The five characters take three bytes each in UTF-8, 15 in all, which gives 1.5 s: shown at
  // 1.4, gone at 1.6.
  game().Step(1.4);
  EXPECT_EQ(TextOf("Toast"), "合成大水果");
  game().Step(0.2);
  EXPECT_FALSE(IsShown("Toast"));
  ToastMgr::Ins()->SetOpen("third", 1);
  EXPECT_EQ(Scene::Roots().size(), roots) << "the hidden toast must not stay behind";
}

TEST_F(ShellTest, TheNoticeIsReusedAndHidesItselfAlsoWhenOnlyActivated) {
  StartPlaying();
  NotifyMgr::Ins()->SetOpen_Constant("hello");
  // The reference can be used to the end because the notice is hidden, not destroyed.
  Node& notice = RequireVisible("noticeUI");
  game().Step(3);
  EXPECT_EQ(TextOf("noticeUI"), "hello");
  NotifyMgr::Ins()->SetClose();
  EXPECT_FALSE(notice.IsActive());

  // Activating the node by itself, without a text, starts the two seconds: still there after 1.9,
  // gone after 2.1.
  notice.SetActive(true);
  game().Step(1.9);
  EXPECT_TRUE(notice.IsActive());
  game().Step(0.2);
  EXPECT_FALSE(notice.IsActive());
}

}  // namespace
}  // namespace kalvora
