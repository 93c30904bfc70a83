/*
 * Checks the sandbox host at its edges: the order and delay of its messages, the screens it draws
 * for ads, its settings and its ledger. Calls go in by method name as the game makes them, and the
 * answers are read from the messages collected while frames run. Settings come as an overlay on
 * the defaults and are validated when loaded. The ledger is a database in the data folder that is
 * opened at the start, so tests that replace it must close the app first.
 */
#include "sandbox/sandbox_host.hpp"

#include <nlohmann/json.hpp>

#include "drive/inspect.hpp"
#include "engine/app/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/json/json.hpp"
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
  // A frame has passed and nothing has arrived: the game must not be answered while it is still
  // starting.
  EXPECT_THAT(Messages(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(Messages(),
              ElementsAre("init_Finish", "OnlineEarningSwitchChanged", "queryUserInfo_Finish"));
}

TEST_F(SandboxTest, AVideoPaysOnlyIfItIsNotSkipped) {
  Call("showReward", "scene");
  Input::Push(Input::KeyPressed{Key::Escape});
  RunFrames();
  // The video keeps the key to itself, so the game below doesn't react to it, and the video isn't
  // skipped either.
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
  // Drops the messages of the opening, so that the last check sees just those that follow the
  // skip.
  Messages();
  RequireVisible("SandboxVideo/btnSkip").Get<Button>()->onClick();
  RunSeconds(1);
  EXPECT_EQ(PayloadOf("setRewardListener_onRewardedVideoAdClosed"), "0");
  // Neither completion nor reward is reported. The closing with payload 0 is all that the game
  // hears.
  EXPECT_THAT(Messages(), ElementsAre("setRewardListener_onRewardedVideoAdClosed"));
}

TEST_F(SandboxTest, TheNativeFrameCoversThePixelsAskedFor) {
  Screen::SetPixelSize({540, 960});
  Call("showNative", "NA", 100.0f, 700.0f, 300.0f, 200.0f);
  RunFrames();
  // The screen is half the size of the canvas, so lengths double, and y turns from downward to
  // upward. The frame ends at 700 + 200 = 900 of 960 pixels, which leaves 60 below it, or 120 on
  // the canvas. The x of 100 becomes 200 and the size 600 by 400.
  EXPECT_EQ(RequireVisible("SandboxNative/frame").transform().WorldRect(),
            (Rect{{200, 120}, {600, 400}}));
  Call("hideNative");
  // Hiding works at once, without a frame in between.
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
  // This key is absent from the overlay, so it shows that the cloud object is merged and not
  // replaced as a whole.
  EXPECT_EQ(java.CallText("getCloudParam", "sandbox"), "1");
  EXPECT_EQ(java.CallText("getCloudParam", "coin2cash"), "40");
}

TEST_F(SandboxTest, ABrokenOverlaySaysWhere) {
  // A syntax error is located by its line, a wrong entry by its path, with list positions counted
  // from zero: /goods/1 is the second item. Misspelt keys are refused instead of ignored, and
  // cloud values must be texts, even for numbers.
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

TEST_F(SandboxTest, ALedgerOfAnotherLayoutIsMovedAsideAndNeverMisread) {
  const std::filesystem::path ledger = platform.dataFolder / "sandbox-ledger.db";
  // Each layout uses a table name of the ledger with other columns, types or contents. Some of
  // them would open and answer queries without an error, so a failing query can't be what reveals
  // them.
  const std::vector<std::vector<const char*>> kLayouts = {
      {"CREATE TABLE cash_outs (id INTEGER PRIMARY KEY, stamp, goods, amount, into_purse)",
       "INSERT INTO cash_outs VALUES (1, 'noon', 1, '5.00', 'yes')"},
      {"CREATE TABLE cash_outs (id INTEGER PRIMARY KEY, stamp INTEGER NOT NULL, goods INTEGER, "
       "amount INTEGER NOT NULL, into_purse INTEGER NOT NULL) STRICT",
       "INSERT INTO cash_outs VALUES (1, 1800000000, 1, 5, 0)"},
      {"CREATE TABLE tokens (id INTEGER PRIMARY KEY, event, token, coins, durians, scene)",
       "INSERT INTO tokens VALUES (1, 'combo', 'old', 'many', 0, 7)"},
      {"CREATE TABLE counters (name TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT",
       "INSERT INTO counters VALUES ('durians', 'many')"},
      {"CREATE TABLE entries (id INTEGER PRIMARY KEY, stamp INTEGER, coins INTEGER)",
       "INSERT INTO entries VALUES (1, 1800000000, 500)"},
  };
  for (const auto& layout : kLayouts) {
    // The open database has to be closed before its file is removed and written anew.
    app.reset();
    // A copy set aside in the previous round would satisfy the check for the .damaged file even if
    // nothing had been moved this time.
    for (const char* ending : {"", ".damaged", ".damaged-wal"}) {
      std::filesystem::remove(ledger.string() + ending);
    }
    WriteDatabase(ledger, layout);
    notices.clear();
    Configure("");

    // These calls read the history, the tokens and the coins. Old rows would appear as a cash-out,
    // a valid token or 500 coins.
    Call("queryWithdrawList", "scene");
    Call("coinReward", "combo", "old", 0.0, "", 0, 0, "scene");
    Call("queryUserInfo", "");
    RunSeconds(0.2);
    EXPECT_EQ(PayloadOf("withDrawList_Finish"), R"({"list":[]})") << layout.front();
    EXPECT_THAT(PayloadOf("coinReward_Finish"), HasSubstr("exception_data")) << layout.front();
    EXPECT_EQ(ParseJson(PayloadOf("queryUserInfo_Finish"))["coin"], 0) << layout.front();
    // One notice for each replaced ledger, however many calls follow.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("starts fresh"))) << layout.front();
    EXPECT_TRUE(std::filesystem::exists(ledger.string() + ".damaged")) << layout.front();
  }
}

}  // namespace
}  // namespace kalvora::sandbox
