/*
 * Answers the game's ad queries and commands with simulated ads. Loads succeed at once. Showing a
 * full-screen ad posts the opening messages, puts the screen into the shared Showing state and
 * leaves the closing messages to a callback that runs when the ad ends or is skipped. A video and
 * an interstitial share one slot, so while either shows, a request for another fails. The native
 * frame has a slot of its own, and a new one replaces the old.
 */
#include "sandbox/ads/ads.hpp"

#include <nlohmann/json.hpp>

#include "engine/app/screen.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/template.hpp"
#include "sandbox/ads/ad_screen.hpp"

namespace kalvora::sandbox {
namespace {

constexpr char kRevenueNode[] = "AdEventJson";
constexpr float kInterstitialSeconds = 3;

// Nothing here clears these references, so the checks on them rely on a Ref testing false once its
// target is gone.
struct Showing {
  Ref<AdScreen> fullScreen;
  Ref<Node> native;
};

std::string Impression(const Settings& settings) {
  return WriteJson({{"price_int", settings.adPrice},
                    {"currency", settings.currency},
                    {"AdSourceId", "sandbox"},
                    {"From", "sandbox"}});
}

// The reward does not hang on the count, so a failing ledger is only logged.
void CountVideo(Ledger& ledger) {
  try {
    ledger.Set(kVideos, ledger.Get(kVideos) + 1);
  } catch (const DatabaseError& error) {
    Log::Error("sandbox: counting a video failed: {}", error.what());
  }
}

void ShowVideo(Session& session) {
  Ref<AdScreen>& screen = AppState<Showing>().fullScreen;
  if (screen) return session.Post("setRewardListener_onRewardedVideoAdOpenFailed");

  const std::string impression = Impression(session.settings);
  session.Post("setRewardListener_onRewardedVideoAdOpened", impression);
  session.Post("setRewardListener_onRewardedVideoStarted");
  session.Post("VideoOnShow", impression, kRevenueNode);
  // This runs after ShowVideo has returned, so it holds its own copy of the impression, and the
  // reward message repeats what the opening one said. The session is held by reference and must
  // still exist by then.
  const auto closed = [&session, impression](bool finished) {
    if (finished) {
      // Counted first, so that the ledger has the new total before the reward messages go out.
      CountVideo(session.ledger);
      session.Post("setRewardListener_onRewardedVideoCompleted");
      session.Post("setRewardListener_onRewarded", impression);
    }
    // Sent last in both cases; after a skip it is the sole message, with "0".
    session.Post("setRewardListener_onRewardedVideoAdClosed", finished ? "1" : "0");
  };
  screen = &AdScreen::Show("Sandbox/Video", session.settings.videoSeconds, {&session, closed});
}

void ShowInterstitial(Session& session) {
  Ref<AdScreen>& screen = AppState<Showing>().fullScreen;
  if (screen) return session.Post("setInterstitialListener_onShowFailed");

  session.Post("setInterstitialListener_onAdOpened");
  session.Post("InterstitialOnShow", Impression(session.settings), kRevenueNode);
  // Takes no flag, as a skipped interstitial closes with the same message as a finished one.
  const auto closed = [&session] { session.Post("setInterstitialListener_onAdClosed"); };
  screen = &AdScreen::Show("Sandbox/Interstitial", kInterstitialSeconds, {&session, closed});
}

void HideNative() {
  if (Node* native = AppState<Showing>().native) native->Destroy();
}

// The request has the frame's left, top, width and height in pixels.
void ShowNative(Session& session, const Request& request) {
  // Without this, a second show would overwrite the reference and leave the former frame with
  // nothing to remove it.
  HideNative();
  Node& native = Instantiate("Sandbox/Native");
  native.KeepAcrossScenes();
  AppState<Showing>().native = &native;

  const Vec2 corner{request.Float(1), request.Float(2)};
  const Vec2 size{request.Float(3), request.Float(4)};
  // Both corners are converted, and the size follows from them: left 100, top 200, width 300 and
  // height 50 give the pixel corners (100, 200) and (400, 250).
  const Rect rect = Rect::Between(Screen::FromPixels(corner), Screen::FromPixels(corner + size));
  Transform& frame = native.Find("frame")->transform();
  frame.SetSize(rect.size);
  frame.SetPosition(rect.Center());

  session.Post("setNativeListener_onShowSuccess");
  session.Post("NativeOnShow", Impression(session.settings), kRevenueNode);
}

}  // namespace

void ServeAds(Session& session) {
  RegisterComponents<AdScreen>();

  // The sandbox never runs out of ads.
  for (const char* query : {"isReady", "isReadyInterstitial", "isReadyNative"}) {
    session.OnQuery(query, [](const Request&) { return true; });
  }
  session.OnCommand("loadReward", [&session](const Request&) {
    session.Reply("setRewardListener_onRewardedVideoAdLoaded");
    session.Reply("OnRewardAdLoaded", "1");
  });
  session.OnCommand("loadInterstitial", [&session](const Request&) {
    session.Reply("setInterstitialListener_onAdLoaded");
  });
  session.OnCommand("loadNative",
                    [&session](const Request&) { session.Reply("setNativeListener_onAdLoaded"); });

  // The show commands do not check that a load came before.
  session.OnCommand("showReward", [&session](const Request&) { ShowVideo(session); });
  session.OnCommand("showInterstitial", [&session](const Request&) { ShowInterstitial(session); });
  session.OnCommand("showNative",
                    [&session](const Request& request) { ShowNative(session, request); });
  session.OnCommand("hideNative", [](const Request&) { HideNative(); });
}

}  // namespace kalvora::sandbox
