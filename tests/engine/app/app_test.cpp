/*
 * Checks the border between the game and its device: opening addresses, fitting the screen into a
 * window, pointer input, messages from the host and calls to it. The tests push events or messages
 * into a simulated device or host, run frames and look at what arrives. Input and messages wait in
 * a queue until a frame takes them.
 */
#include "engine/app/application.hpp"
#include "engine/app/screen.hpp"
#include "engine/bridge/bridge.hpp"
#include "engine/input/input.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using AppTest = EngineTest;

TEST_F(AppTest, OpensWebAndMarketAddressesOnly) {
  // The last three hold an option, a blank inside the address and nothing at all; they are dropped
  // like the local file.
  for (const char* address : {"https://a.example/?q=1", "market://details?id=a",
                              "file:///etc/passwd", "--help", "https://a.example/ -x", ""}) {
    Application::OpenAddress(address);
  }
  EXPECT_THAT(device.openedAddresses,
              ElementsAre("https://a.example/?q=1", "market://details?id=a"));
}

TEST_F(AppTest, TheScreenKeepsItsShapeBetweenBars) {
  // The height sets the scale of 2 units per pixel, so 1080 units need 540 pixels and (2000 - 540)
  // / 2 = 730 remain on either side. Pixels count down from the top, the screen counts up from the
  // bottom.
  Screen::SetPixelSize({2000, 960});
  EXPECT_EQ(Screen::Size(), (Vec2{1080, 1920}));
  EXPECT_EQ(Screen::FromPixels({730, 960}), (Vec2{0, 0}));
  // Here the width sets the scale. The height stops at 2400 units, or 1200 pixels, which leaves
  // bars of 100 above and below.
  Screen::SetPixelSize({540, 1400});
  EXPECT_EQ(Screen::Size(), (Vec2{1080, 2400}));
  EXPECT_EQ(Screen::FromPixels({540, 100}), (Vec2{1080, 2400}));
}

TEST_F(AppTest, AFlickWithinOneFrameIsSeenAsPressDragAndRelease) {
  // The three events arrive together but are spread over three frames, so that code asking once
  // per frame misses none of them.
  Input::Push(Input::PointerPressed{{10, 10}});
  Input::Push(Input::PointerMoved{{50, 10}});
  Input::Push(Input::PointerReleased{});
  std::vector<std::string> seen;
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames();
    seen.push_back(fmt::format("{:d}{:d}{:d} at {}", Input::PointerDown(), Input::PointerHeld(),
                               Input::PointerUp(), Input::PointerPosition().x));
  }
  EXPECT_THAT(seen, ElementsAre("110 at 10", "010 at 50", "001 at 50"));
}

struct Inbox : Component, MessageReceiver {
  bool OnMessage(const std::string& name, const std::string& payload) override {
    heard.push_back(name + ":" + payload);
    return true;
  }

  std::vector<std::string> heard;
};

TEST_F(AppTest, MessagesReachTheirNodeInOrderInTheNextFrame) {
  const Inbox& inbox = Node::Create("inbox").Add<Inbox>();
  host.Send({"inbox", "a", "1"});
  host.Send({"nobody", "b", "2"});
  // The message to the unknown node in between must not hold this one up.
  host.Send({"inbox", "c", "3"});
  EXPECT_TRUE(inbox.heard.empty());
  RunFrames();
  EXPECT_THAT(inbox.heard, ElementsAre("a:1", "c:3"));
}

TEST_F(AppTest, CallsCarryTheirTypesAndAreNeutralWithoutAHost) {
  host.SetAnswer("get", "any");
  // An answer that names the first argument goes before the one for the method alone.
  host.SetAnswer("get:key", "7");
  EXPECT_EQ(JavaObject("Host").CallInt("get", "key", 1, std::int64_t{2}, 3.0f, 4.0), 7);
  EXPECT_EQ(JavaObject("Host").CallText("get", "other"), "any");
  // Each argument keeps its exact type, so int and 64-bit int, or float and double, stay distinct
  // for the host.
  EXPECT_THAT(host.TakeCalls()[0].args,
              ElementsAre(HostArgument("key"), HostArgument(1), HostArgument(std::int64_t{2}),
                          HostArgument(3.0f), HostArgument(4.0)));

  platform.host = nullptr;
  // The restart lets the application start without the host; calls then give no value instead of
  // failing.
  Restart();
  EXPECT_FALSE(JavaObject("Host"));
  EXPECT_EQ(JavaObject("Host").CallText("get"), std::nullopt);
}

}  // namespace
}  // namespace kalvora
