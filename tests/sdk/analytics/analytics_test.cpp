/*
 * Drives the analytics code through its public calls and through host messages, then compares the
 * exact text that leaves it. Events for the host are read back from the recorded recordEvent
 * calls, while revenue and tokens end up in a recorder that the fixture installs before each test.
 * A host message takes effect only when a frame runs, so a test that sends one must run frames
 * before it checks anything. Reading the calls also empties the record, so each check covers only
 * what happened since the one before. Restarts and a movable device clock show which state
 * outlives a launch or expires.
 */
#include "core/crypto_prefs.hpp"
#include "engine/templates/template.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/analytics/ad_event_json.hpp"
#include "sdk/analytics/attribution.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/analytics/impression.hpp"
#include "sdk/analytics/vantor_ad_event.hpp"
#include "sdk/analytics/vantor_analytics_manager.hpp"
#include "sdk/log_tool.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct RecordedAttribution final : Attribution {
  void Start(const AttributionConfig& given) override { config = given; }
  void Track(const AttributionEvent& event) override {
    // Revenue wins over the token: 0.25 in USD is noted as "0.25 USD", and an event without
    // revenue as its bare token.
    events.push_back(event.revenue
                         ? fmt::format("{} {}", event.revenue->amount, event.revenue->currency)
                         : event.token);
  }

  AttributionConfig config;
  std::vector<std::string> events;
};

class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() {
    LogTool::Init(true);
    auto service = std::make_unique<RecordedAttribution>();
    // The raw pointer is taken before the move, because service can't be relied on once it has
    // been handed over.
    attribution = service.get();
    Attribution::Install(std::move(service));
  }

  // The calls of one method since the last look, each as its arguments joined by a blank.
  std::vector<std::string> Sent(std::string_view method = "recordEvent") {
    std::vector<std::string> sent;
    // Taking empties the whole record, so calls of other methods are lost here too and a later
    // Sent can't find them.
    for (const HostCall& call : host.TakeCalls()) {
      if (call.method != method) continue;
      std::string& line = sent.emplace_back();
      for (const HostArgument& argument : call.args) {
        // std::get throws on an argument that isn't text, so Sent suits only methods whose
        // arguments are all strings.
        line += (line.empty() ? "" : " ") + std::get<std::string>(argument);
      }
    }
    return sent;
  }

  void Report(std::string message, std::string payload) {
    host.Send({AdEventJson::Ins().node().name(), std::move(message), std::move(payload)});
    RunFrames();
  }

  static bool IsMarked(std::string_view milestone) { return CryptoPrefs::GetInt(milestone) == 1; }

  RecordedAttribution* attribution;
};

// A complete report. The nested "more" has to be read past, since it appears in none of the
// expected events.
constexpr char kAdSource[] =
    R"({"currency":"USD","price_int":0.25,"From":"net","AdSourceId":7,"more":{"a":[1]}})";

TEST_F(AnalyticsTest, EventsKeepTheirOrderAndLeaveOutWhatIsNotSet) {
  FinderAndReyunEvent& events = FinderAndReyunEvent::Ins();
  events.FinderDesignEvent("pop_entrance_click");
  events.AppFunClick("X");
  events.AppFunClick("X", "Y");
  events.AppFunShow("X", "E");
  // AppOperation writes its empty arguments as "" instead of dropping them, and its last argument
  // is the event's name.
  events.AppOperation("PlayGame", "", "Combo", "", "3", "App_Combo");
  events.Send("level_up", "from", "0", "to", "1");
  // Empty texts and zeros are left out here, so only "data" remains; the -1 in the next call isn't
  // zero and stays.
  events.FinderNetErrorEvent("", "queryUserInfo", 0, "", 0);
  events.FinderNetErrorEvent("S", "I", -1, "E", 20);
  // The quote and the line break must be escaped, and \xff, which is not valid UTF-8, comes out as
  // the replacement character.
  events.FinderSltosEvent("force", "errorJson", "{\"\n\xff");
  events.AppIAPPurchased("N", "F", "A", "T");
  // A repeated key keeps its first place but takes its last value, so z leads with false. 1 << 40
  // needs more than 32 bits and must arrive as 1099511627776.
  events.Volcano({"AC", {{"z", true}, {"a", std::int64_t{1} << 40}, {"z", false}}});

  EXPECT_EQ(
      Sent(),
      (std::vector<std::string>{
          R"(pop_entrance_click [{}])",
          R"(App_Fun_Click [{"name":"X"}])",
          R"(App_Fun_Click [{"name":"X","from":"Y"}])",
          R"(App_Fun_Show [{"name":"X","extras":"E"}])",
          R"(App_Combo [{"name":"PlayGame","from":"","action":"Combo","data":"","extras":"3"}])",
          R"(level_up [{"from":"0","to":"1"}])",
          R"(net_error_dialog_show [{"data":"queryUserInfo"}])",
          R"(net_error_dialog_show [{"scene":"S","data":"I","result":-1,"extras":"E","duration":20}])",
          R"(force [{"closeType":"errorJson","detial":"{\"\n�"}])",
          R"(App_IAP_Purchased [{"name":"N","from":"F","action":"A","tpye":"T"}])",
          R"(AC [{"z":false,"a":1099511627776}])",
      }));
}

TEST_F(AnalyticsTest, AKeyEventCarriesItsOwnJsonAndTheDevice) {
  host.SetAnswer("getFinderDeviceInfo", R"({"ssid":"s","ver":"1","other":"o"})");
  FinderAndReyunEvent::Ins().setEvent("key", {{"a", 1}});
  // The parameters go out twice, as fields and as escaped JSON text in "ryattrs". Of the device's
  // answer only "ver" and "ssid" are taken, in that order, and "other" is dropped.
  EXPECT_THAT(Sent("reyunKeyEvent"),
              ElementsAre(R"(key {"a":1,"ryattrs":"{\"a\":1}","ver":"1","ssid":"s"})"));
}

TEST_F(AnalyticsTest, AnAdsEventsNameTheLastAdButtonEvenAfterARestart) {
  FinderAndReyunEvent::Ins().AdEvent("Button", "adOpen", "Coins", "Reward");
  EXPECT_THAT(Sent(), ElementsAre(R"(App_Fun_Click [{"name":"Button","from":"adOpen"}])"));

  // After the restart, "Coins" and "Reward" can only come from storage.
  Restart();
  Report("VideoOnClick", kAdSource);
  // A banner names itself in both fields and leaves the remembered button alone, so the reward
  // below still says "Coins".
  Report("BannerOnClick", R"({"From":"net"})");
  FinderAndReyunEvent::Ins().AppAdsReward();
  EXPECT_THAT(
      Sent(),
      ElementsAre(
          R"(APP_Ads_Click [{"Come":"Coins","AdType":"Reward","AdSourceId":7,"From":"net"}])",
          R"(APP_Ads_Click [{"Come":"Banner","AdType":"Banner","From":"net"}])",
          R"(App_Ads_Reward [{"Come":"Coins","AdType":"Reward"}])"));
}

TEST_F(AnalyticsTest, AShowIsReportedOnceUntilTheNextShowOfItsKind) {
  Report("VideoOnShow", kAdSource);
  // The repeat is swallowed whole: neither a second revenue nor a second event follows.
  Report("VideoOnShow", kAdSource);
  EXPECT_THAT(attribution->events, ElementsAre("0.25 USD"));
  EXPECT_THAT(Sent(), ElementsAre(R"(APP_Ads_Show [{"Come":"","AdType":"","AdSourceId":7,)"
                                  R"("From":"net","price_int":0.25,"currency":"USD"}])"));

  // Interstitials have a flag of their own, so this one goes out although a video show is still
  // open. A price given as text stays text in the event.
  Report("InterstitialOnShow", R"({"price_string":"low","price_int":"1.5"})");
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("price_int":"1.5","price_string":"low"})")));

  // Clearing the flag is what lets the next video show be reported.
  VantorAdManager::videoShow() = false;
  Report("VideoOnShow", kAdSource);
  EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(AnalyticsTest, NativeAndSplashAdsEarnEveryTimeButSendNoEvent) {
  // The repeated NativeOnShow counts again, which makes three revenues from three messages.
  for (const char* message : {"NativeOnShow", "NativeOnShow", "SplashOnShow"}) {
    Report(message, kAdSource);
  }
  EXPECT_THAT(attribution->events, SizeIs(3));
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsTest, ABrokenReportIsLoggedAndLeavesTheShowOpenForAGoodOne) {
  // In turn: cut-off JSON, not an object, no price, a price that is no number, one that is not
  // finite, null, a number too large for a double, and nesting deep enough to exhaust the stack of
  // a parser that recurses per level.
  const std::string broken[] = {"{",
                                "[1]",
                                "{}",
                                R"({"price_int":"free"})",
                                R"({"price_int":"nan"})",
                                R"({"price_int":null})",
                                R"({"price_int":1e999})",
                                R"({"price_int":)" + std::string(100'000, '[')};
  for (const std::string& payload : broken) Report("VideoOnShow", payload);
  // An empty payload is passed over without an error, so the error count below equals the broken
  // ones alone.
  Report("VideoOnShow", "");
  EXPECT_THAT(errors, SizeIs(std::size(broken)));
  EXPECT_THAT(attribution->events, IsEmpty());
  EXPECT_THAT(Sent(), IsEmpty());

  // Had a broken report set the flag, this good one would be swallowed.
  Report("VideoOnShow", kAdSource);
  EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(AnalyticsTest, MilestonesAreMarkedAtTheirCounts) {
  // These count towards InterAndVideo24 only: it is marked at the seventh video, as 3 + 7 = 10,
  // while Video24 waits for ten videos.
  for (int i = 0; i < 3; ++i) VantorADEvent::Ins().ShowInterstitialEvent();
  for (int videos = 1; videos <= 10; ++videos) {
    VantorADEvent::Ins().ShowVideoEvent();
    EXPECT_EQ(IsMarked("Advrecovery"), videos >= 4) << videos;
    EXPECT_EQ(IsMarked("InterAndVideo24"), videos >= 7) << videos;
    EXPECT_EQ(IsMarked("Video24"), videos >= 10) << videos;
  }
  EXPECT_THAT(attribution->events, IsEmpty());
}

TEST_F(AnalyticsTest, TheFirstDaysMilestonesExpireADayAfterTheFirstVideo) {
  VantorADEvent::Ins().ShowVideoEvent();
  // Thirteen videos pass every count, but the day that began with the first one is over.
  // Advrecovery has no such limit.
  device.unixAtLaunch += 2 * 24 * 3600;
  for (int i = 0; i < 12; ++i) VantorADEvent::Ins().ShowVideoEvent();
  EXPECT_TRUE(IsMarked("Advrecovery"));
  EXPECT_FALSE(IsMarked("InterAndVideo24"));
  EXPECT_FALSE(IsMarked("Video24"));
}

TEST_F(AnalyticsTest, AnInterstitialBelowTheThresholdDoesNotOpenTheWindow) {
  host.SetAnswer("getCloudParam:InterAndVideo24", "2");
  // One show is below the threshold of 2. If it opened the day's window, that window would have
  // closed by the second show and the mark would be missing.
  VantorADEvent::Ins().ShowInterstitialEvent();
  device.unixAtLaunch += 2 * 24 * 3600;
  VantorADEvent::Ins().ShowInterstitialEvent();
  EXPECT_TRUE(IsMarked("InterAndVideo24"));
}

TEST_F(AnalyticsTest, DesignEventsAreCheckedAndOnlyLogged) {
  VantorAnalyticsManager::DesignEvent("Ad", "Click", "");
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Error sort=Ad type=Click position=")));

  // The first call must not be logged as a repeat; the same call again gets the "not first"
  // suffix.
  VantorAnalyticsManager::DesignEvent("A", "B", "C", true, "D");
  EXPECT_FALSE(Logged("not first"));
  VantorAnalyticsManager::DesignEvent("A", "B", "C", true, "D");
  EXPECT_TRUE(Logged("A:B:C:D  not first"));

  RegisterComponents<Impression>();
  Build(R"(<node><Impression sort="Shop" position="Main"/></node>)");
  EXPECT_TRUE(Logged("Shop:Impression:Main"));
  EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

TEST_F(AnalyticsTest, AttributionTakesTokensAndHandsItsRecordToTheHost) {
  // The empty token is ignored and, with the flag true, "once" is tracked a single time. Without
  // the flag, the call below tracks it again.
  for (const char* token : {"", "once", "once"}) {
    VantorAnalyticsManager::AttributionLogEventToken(token, true);
  }
  VantorAnalyticsManager::AttributionLogEventToken("once");
  EXPECT_THAT(attribution->events, ElementsAre("once", "once"));

  VantorAdManager::Instance().Init();
  VantorAnalyticsManager::InitAttribution();
  // Fires the callback kept by Start, as the service would. Fields that aren't set go out as empty
  // texts.
  attribution->config.onAttributionChanged({.trackerToken = "t", .network = "n"});
  EXPECT_THAT(Sent("ReceiveAttributionData"),
              ElementsAre(R"({"trackerToken":"t","adgroup":"","creative":"","adid":"",)"
                          R"("clickLabel":"","network":"n","trackerName":""})"));
}

}  // namespace
}  // namespace kalvora
