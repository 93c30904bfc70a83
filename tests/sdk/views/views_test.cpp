/*
 * Opens the SDK's windows and its native ad placeholder, works them with taps, host messages and
 * passing time, and checks what is on screen and what the host was told. Components are registered
 * before any template is built, and again after a Restart that is followed by building. Window
 * tests count how often an action ran; ad tests compare pixel rectangles and the show and hide
 * calls.
 */
#include "engine/app/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/registration.hpp"
#include "sdk/views/follow_us_view.hpp"
#include "sdk/views/inter_tip_popup_view.hpp"
#include "sdk/views/more_games.hpp"
#include "sdk/views/native_ad.hpp"
#include "sdk/views/popup_view.hpp"
#include "sdk/views/review_view.hpp"
#include "support/engine_test.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class SdkViewTest : public EngineTest {
 protected:
  SdkViewTest() { RegisterSdk(); }

  void Tap(std::string_view name) {
    // A frame first, so that a window just opened is laid out before its rectangle is read.
    RunFrames();
    const Node* node = Scene::Find(name);
    // ASSERT leaves only Tap, not the test that called it.
    ASSERT_TRUE(node) << name;
    Input::Push(Input::PointerPressed{Screen::ToPixels()(node->transform().WorldRect().Center())});
    Input::Push(Input::PointerReleased{});
    RunFrames(2);
  }

  Action Count() {
    return {AppOwner(), [this] { ++calls; }};
  }

  int calls = 0;
};

TEST_F(SdkViewTest, TheMessageBoxIsReusedAndOnlyOkRunsItsAction) {
  PopupView& box = PopupView::Show(nullptr, true, "first", true);
  EXPECT_TRUE(Scene::Find("closeButton"));
  EXPECT_FALSE(Scene::Find("cancelBtn02"));

  // The second call fills the same box anew: the title's close button goes and the buttons ending
  // in 02 replace those ending in 01.
  EXPECT_EQ(&PopupView::Show(Count(), false, "second", false), &box);
  EXPECT_EQ(Scene::Find("descriptionText")->Get<Text>()->text(), "second");
  EXPECT_FALSE(Scene::Find("closeButton"));
  EXPECT_FALSE(Scene::Find("yesBtn01"));
  Tap("cancelBtn02");
  EXPECT_FALSE(PopupView::instance());
  EXPECT_EQ(calls, 0);

  // Ok opens another box from inside its own action, and closing the old one must not take the new
  // one with it.
  PopupView::Show({AppOwner(), [this] { PopupView::Show(Count(), false, "next", true); }}, false,
                  "third", false);
  Tap("yesBtn02");
  Tap("yesBtn01");
  EXPECT_FALSE(PopupView::instance());
  EXPECT_EQ(calls, 1);
}

TEST_F(SdkViewTest, TheTipGoesAfterAMomentEvenIfItWasShownTwice) {
  InterTipPopupView::Show(Count());
  RunSeconds(0.5);
  InterTipPopupView::Show(Count());
  // This is 1.15 seconds after the first Show; by 1.25 the tip is gone. Two actions were given,
  // but only one runs.
  RunSeconds(0.65);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.1);
  EXPECT_FALSE(Scene::Find("InterTipPopupView"));
  // Hiding a tip that has already gone must not run the action again.
  InterTipPopupView::Hide();
  EXPECT_EQ(calls, 1);
}

TEST_F(SdkViewTest, FollowUsLeadsToTheHomePageAndStaysUntilItIsClosed) {
  FollowUsView::Show();
  // If this opened a second window, the single tap on okButton would leave one behind.
  FollowUsView::Show();
  Tap("visitButton");
  EXPECT_THAT(device.openedAddresses, ElementsAre("https://kalvora.example/"));
  Tap("okButton");
  EXPECT_FALSE(Scene::Find("FollowUsView"));
}

TEST_F(SdkViewTest, AReviewIsAskedForOnce) {
  ReviewView::Show(Count());
  Tap("reviewButton");
  EXPECT_THAT(device.openedAddresses, ElementsAre(StartsWith("market://details?id=")));

  // The second request opens no window, and over both requests the action runs once.
  ReviewView::Show(Count());
  EXPECT_FALSE(Scene::Find("ReviewView"));
  EXPECT_EQ(calls, 1);
}

TEST_F(SdkViewTest, TheMoreGamesMarkerShowsUntilTheOperatorsNumberIsSeen) {
  host.SetAnswer("getCloudParam:getmoregames", "2");
  // The player has seen number 1 and the operator now says 2, so the marker shows.
  Prefs::SetInt("GMS_FLAG", 1);
  const Node& button = Instantiate("Vantor/MoreGameButton");
  Node& red = *button.Find("red");
  EXPECT_FALSE(button.IsActive());
  EXPECT_TRUE(red.IsActive());

  MoreGameManager::Ins().OnClick(red);
  EXPECT_FALSE(red.IsActive());
  // The number seen must be stored, or the marker would come back with the next launch.
  Restart();
  EXPECT_FALSE(MoreGameManager::Ins().BoolRedPodShow());
}

class NativeAdTest : public SdkViewTest {
 protected:
  NativeAdTest() {
    host.SetAnswer("isReadyNative", "true");
    VantorAdManager::Instance().Init();
  }

  NativeAd& Place(std::string_view size, bool horizontal) {
    Build(fmt::format(R"(<node><Canvas/><node anchor="bottom" pos="0 200" size="{}">
      <Image enabled="false"/><NativeAd image="." horizontal="{}"/></node></node>)",
                      size, horizontal));
    // Gives the current instance, whose rectangle may come from an earlier placeholder.
    return *NativeAd::Instance();
  }

  static Rect RectOf(const NativeAd& ad) {
    return {{ad.GetX(), ad.GetY()}, {ad.GetWidth(), ad.GetHeight()}};
  }

  std::vector<HostCall> Calls(std::string_view method) {
    std::vector<HostCall> found = host.TakeCalls();
    std::erase_if(found, [&](const HostCall& call) { return call.method != method; });
    return found;
  }

  void Load() {
    host.Send({"VantorAdverManager", "setNativeListener_onAdLoaded", "{}"});
    RunFrames();
  }
};

TEST_F(NativeAdTest, MeasuresInPixelsFromTheTopLeftAndNarrowsAStrip) {
  // On a screen of 1080 by 1920 the centre lies 200 above the bottom, at 1720, so a height of 300
  // starts at 1570. A strip is narrowed from 1000 to 360 around its centre; the one 400 high keeps
  // its top at 1520 and is cut to 300.
  const std::tuple<const char*, bool, Rect> cases[] = {
      {"1000 300", false, {{40, 1570}, {1000, 300}}},
      {"1000 300", true, {{360, 1570}, {360, 300}}},
      {"300 400", true, {{390, 1520}, {300, 300}}},
  };
  for (const auto& [size, horizontal, expected] : cases) {
    // Without a restart the first placeholder's rectangle would hold for the later cases too.
    Restart();
    RegisterSdk();
    EXPECT_EQ(RectOf(Place(size, horizontal)), expected) << size;
  }
}

TEST_F(NativeAdTest, TheFirstPlaceholderHoldsForAllAndFollowsTheWindow) {
  const Rect first = RectOf(Place("1000 300", false));
  const NativeAd& second = Place("100 100", true);
  EXPECT_EQ(RectOf(second), first);
  // Half the pixels each way must halve both position and size, so the rectangle can't be a pixel
  // value fixed at the start.
  Screen::SetPixelSize({540, 960});
  EXPECT_EQ(RectOf(second), (Rect{first.min / 2, first.size / 2}));
}

TEST_F(NativeAdTest, AnAdThatLoadsLateShowsOnlyWhileItIsWanted) {
  NativeAd& ad = Place("1000 300", false);
  Load();
  EXPECT_THAT(Calls("showNative"), IsEmpty());

  ad.ShowNativeAd();
  Load();
  const auto shown = Calls("showNative");
  // One call comes from ShowNativeAd itself, as the host says an ad is ready, and one from the ad
  // that loaded afterwards.
  ASSERT_THAT(shown, SizeIs(2));
  EXPECT_EQ(shown[1].args, (std::vector<HostArgument>{"NA", 40.0f, 1570.0f, 1000.0f, 300.0f}));

  ad.HideNativeAd();
  // Hiding what is already hidden doesn't reach the host.
  ad.HideNativeAd();
  EXPECT_THAT(Calls("hideNative"), SizeIs(1));
  // An ad that arrives after hiding must not bring the placeholder back.
  Load();
  EXPECT_THAT(Calls("showNative"), IsEmpty());
}

TEST_F(NativeAdTest, OnlyAPopupWithoutAnAdOfItsOwnHidesItByStackingOnAnother) {
  Build("<node><AdMgr/></node>");
  PopManager& popups = PopManager::Ins();
  popups.DataWake();
  Place("1000 300", false).ShowNativeAd();

  popups.UpdatePop(true, "ExitSure");
  // Stacking alone isn't enough: this popup on top of ExitSure leaves the ad, and PopLoadingView
  // then hides it.
  popups.UpdatePop(true, "SettingPopUPView");
  EXPECT_TRUE(NativeAd::IsOnScreen());
  popups.UpdatePop(true, "PopLoadingView");
  EXPECT_FALSE(NativeAd::IsOnScreen());
}

}  // namespace
}  // namespace kalvora
