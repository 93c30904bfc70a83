/*
 * Runs the ad classes against a scripted host. A test sets what the host answers about readiness,
 * asks for an ad, and then plays the host's part by sending its messages. Two records are
 * compared: the calls that reached the host, and the outcomes noted in heard by the callbacks.
 * Reading the calls empties their record, so each check covers what happened since the one before.
 * The start-up has to be over before a test begins, or its loading would appear among the calls.
 */
#include "core/dev_config.hpp"
#include "drive/inspect.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/ads/vantor_reward_ad.hpp"
#include "sdk/bridge_test_base.hpp"
#include "ui/audio/audio_manager.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kVideoStarted[] = "setRewardListener_onRewardedVideoStarted";
constexpr char kVideoClosed[] = "setRewardListener_onRewardedVideoAdClosed";

class AdsTest : public BridgeTestBase {
 protected:
  AdsTest() {
    StartSdk();
    // Lets the start-up finish. Its calls are then thrown away by the last line of the
    // constructor.
    RunSeconds(3);
    host.SetAnswer("isReady", "true");
    host.SetAnswer("isReadyInterstitial", "true");
    Calls();
  }

  template <class Status>
  Callback<Status> NoteStatus() {
    return {AppOwner(), [this](Status status) { heard.emplace_back(NameOf(status)); }};
  }
  Action Note(const char* outcome) {
    return {AppOwner(), [this, outcome] { heard.push_back(outcome); }};
  }
  // Empties the record as well, so that each round of a loop starts with nothing heard.
  Texts TakeHeard() { return std::exchange(heard, {}); }

  void ShowVideo() {
    VantorAdManager::Instance().ShowVideo(NoteStatus<VantorVideoStatus>(), {"box", "", ""}, "gift");
  }
  void ShowInterstitial() {
    ads.ShowIV(NoteStatus<VantorIntersitialStatus>(), "NoThanks", "NoThanks");
  }

  // Created before the constructor's body runs, so the component exists when the SDK starts.
  AdMgr& ads = Node::Create("AdMgr").Add<AdMgr>();
  Texts heard;
};

TEST_F(AdsTest, AVideoSilencesTheGameReportsEachStatusOnceAndLoadsTheNext) {
  ShowVideo();
  EXPECT_THAT(Calls(), ElementsAre("isReady(RV)", "showReward(gift)"));
  Receive(kVideoStarted);
  EXPECT_TRUE(AudioListener::IsPaused());

  Receive(kVideoClosed, "1");
  EXPECT_FALSE(AudioListener::IsPaused());
  // Repeated and contradicting messages after the end must neither pay twice nor turn the success
  // into a cancel.
  Receive(kVideoClosed, "1");
  Receive(kVideoClosed, "0");
  EXPECT_THAT(heard, ElementsAre("SHOW", "CLOSE", "SUCCESS"));
  EXPECT_THAT(Calls(), ElementsAre("loadReward(auto_load)"));
}

TEST_F(AdsTest, ASkippedVideoCannotTurnIntoARewardAndLeavesAMutedGameSilent) {
  AudioManager::SetAudioListeneropen(false);
  // Just the payload "1" earns the reward. Anything else counts as skipped, even "true".
  for (const char* payload : {"0", "", "true"}) {
    ShowVideo();
    Receive(kVideoClosed, payload);
    Receive(kVideoClosed, "1");
    EXPECT_THAT(TakeHeard(), ElementsAre("CLOSE", "CANCEL")) << payload;
    // The player has turned the sound off, so the end of a video must not switch it on again.
    EXPECT_TRUE(AudioListener::IsPaused());
  }
}

TEST_F(AdsTest, AMissingVideoIsReportedAtOnceAndLoadedIfThereIsANetwork) {
  host.SetAnswer("isReady", "false");
  ShowVideo();
  EXPECT_THAT(Calls(), ElementsAre("isReady(RV)", "loadReward(auto_load)"));
  device.networkReachable = false;
  ShowVideo();
  // Without a network there is no attempt to load, as it could not succeed.
  EXPECT_THAT(Calls(), ElementsAre("isReady(RV)"));
  EXPECT_THAT(heard, ElementsAre("NOREADY", "NONET"));
}

TEST_F(AdsTest, TheGameHearsOneOutcomeOfAVideo) {
  const auto show = [&] {
    ads.ShowRV("revive", "revive", Note("give"), Note("close"), Note("error"));
  };
  // An earned video gives "give", a skipped one "error", and the one that isn't ready "error"
  // again. "close" is never heard beside them.
  for (const char* earned : {"1", "0"}) {
    show();
    Receive(kVideoStarted);
    Receive(kVideoClosed, earned);
  }
  host.SetAnswer("isReady", "false");
  show();
  EXPECT_THAT(heard, ElementsAre("give", "error", "error"));
}

TEST_F(AdsTest, AFailureIsExplainedOnRequestAndReportedOnlyOnceThatIsRead) {
  const struct {
    bool ready, online;
    const char* term;
  } kFailures[] = {
      {true, true, "AD/BREAK"}, {false, true, "AD/NOREADY"}, {false, false, "AD/NONET"}};
  for (const auto& [ready, online, term] : kFailures) {
    SCOPED_TRACE(term);
    host.SetAnswer("isReady", ready ? "true" : "false");
    device.networkReachable = online;
    VantorRewardAd::Ins().ShowRV("box", "gift", Note("success"), Note("failure"), /*showPop=*/true);
    if (ready) Receive(kVideoClosed, "0");

    const std::string& message = RequireVisible("PopupView/descriptionText").Get<Text>()->text();
    EXPECT_EQ(message, Localization::Translate(term));
    // Comparing with the translation alone would also pass if the term came back untranslated or
    // empty.
    EXPECT_THAT(message, testing::Not(testing::AnyOf("", term))) << "the term is missing";
    EXPECT_FALSE(FindVisible("closeButton") || FindVisible("cancelBtn02"));
    // The failure is held back while the popup is open and reaches the caller through its button.
    EXPECT_THAT(heard, IsEmpty());

    RequireVisible("yesBtn01").Get<Button>()->onClick();
    EXPECT_THAT(TakeHeard(), ElementsAre("failure"));
    EXPECT_FALSE(FindVisible("PopupView"));
  }
}

TEST_F(AdsTest, AVideoIsLoadedOnlyWhenNoneIsReady) {
  ads.LoadAd("first");
  host.SetAnswer("isReady", "false");
  ads.LoadAd("second");
  EXPECT_THAT(Calls(), ElementsAre("isReady(RV)", "isReady(RV)", "loadReward(second)"));

  ads.AddEventOnLoadAdSuccess({AppOwner(), [&] { heard.push_back("loaded"); }});
  Receive("OnRewardAdLoaded");
  // After clearing, the second message must leave no trace in heard.
  ads.ClearEventOnLoadAdSuccess();
  Receive("OnRewardAdLoaded");
  EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(AdsTest, AnInterstitialEndsInCloseOrFailAndTheNextIsLoaded) {
  const std::pair<const char*, const char*> kEndings[] = {
      {"setInterstitialListener_onAdClosed", "CLOSE"},
      {"setInterstitialListener_onShowFailed", "FAIL"}};
  for (const auto& [message, status] : kEndings) {
    ShowInterstitial();
    Receive("setInterstitialListener_onAdOpened");
    EXPECT_TRUE(AudioListener::IsPaused());
    Receive(message);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_THAT(TakeHeard(), ElementsAre(status));
    EXPECT_THAT(Calls(), ElementsAre("isReadyInterstitial(Compound_Time)",
                                     "showInterstitial(Compound_Time)", "loadInterstitial(IV)"));
  }
  // The attempt that failed counts as well as the one that closed.
  EXPECT_EQ(VantorAdManager::showInterCount(), 2);
}

TEST_F(AdsTest, ALoadedInterstitialThatIsNotReadyIsWaitedForTwice) {
  host.SetAnswer("isReadyInterstitial", "false");
  const auto requestReloads = [&] {
    ShowInterstitial();
    // The question about readiness is sent in each case, so the list isn't empty. What matters is
    // whether a load follows it.
    return Calls().back() == "loadInterstitial(IV)";
  };
  EXPECT_TRUE(requestReloads());
  // Once an interstitial is reported as loaded, two refusals are tolerated without a new load, and
  // the third asks for one. Each attempt still ends in FAIL for the caller.
  Receive("setInterstitialListener_onAdLoaded");
  EXPECT_FALSE(requestReloads());
  EXPECT_FALSE(requestReloads());
  EXPECT_TRUE(requestReloads());
  EXPECT_THAT(heard, ElementsAre("FAIL", "FAIL", "FAIL", "FAIL"));
}

TEST_F(AdsTest, TheTipComesBeforeTheInterstitialWhileItsSwitchIsOn) {
  host.SetAnswer("getCloudParam:InterTip", "1");
  ShowInterstitial();
  // After one second the tip is still up and just readiness has been asked. The interstitial
  // follows within the next half second.
  RunSeconds(1);
  EXPECT_THAT(Calls(), ElementsAre("isReadyInterstitial(Compound_Time)"));
  RunSeconds(0.5);
  EXPECT_THAT(Calls(), ElementsAre("showInterstitial(Compound_Time)"));
}

TEST_F(AdsTest, TheDevelopersInterstitialClosesWithItsToast) {
  // With this switch a toast stands in for the ad, and the host isn't called at all.
  DevConfig::Ins().isUseEditorAd = true;
  ShowInterstitial();
  RunSeconds(1.9);
  EXPECT_THAT(heard, IsEmpty());
  // The close falls between 1.9 and 2.1 seconds.
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("CLOSE"));
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AdsTest, ANativeAdIsShownOnlyWhenReady) {
  // No answer about readiness has been set yet, so these coordinates must not reach the host. The
  // second set does.
  VantorAdManager::Instance().ShowNative(1, 2, 3, 4);
  host.SetAnswer("isReadyNative", "true");
  VantorAdManager::Instance().ShowNative(5, 6, 7, 8);
  EXPECT_THAT(Calls(),
              ElementsAre("isReadyNative(NA)", "isReadyNative(NA)", "showNative(NA, 5, 6, 7, 8)"));
}

TEST_F(AdsTest, ReloadsStopWhenTheirBudgetIsSpentAndASuccessRefillsIt) {
  const auto reloads = [&] {
    VantorAdManager::Instance().ReloadVideo();
    return !Calls().empty();
  };
  EXPECT_TRUE(reloads());
  Receive("setRewardListener_onRewardedVideoAdLoaded");
  // The success allows two more reloads. The third is dropped, and the one after it goes out
  // again, so a spent budget holds back one request and not all later ones.
  for (const bool expected : {true, true, false, true}) EXPECT_EQ(reloads(), expected);
}

}  // namespace
}  // namespace kalvora
