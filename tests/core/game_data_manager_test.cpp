/*
 * Checks the hub that holds the game's economy switch, language, fruit tables, cash and scores, by
 * driving it against a simulated device and host. Each test prepares the surroundings first (host
 * answers, resources, device clock), then wakes, starts or updates the hub, and reads the result
 * from its public values and from the recorded log and errors. The hub is reached through its
 * singleton accessor, so destroying its node or calling Restart() is what gives a test a fresh
 * one. Stored preferences outlive such a restart, and several tests rest on that.
 */
#include "core/game_data_manager.hpp"

#include <limits>

#include "core/data_user.hpp"
#include "core/dev_config.hpp"
#include "engine/localization/localization.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GameDataManagerTest : public EngineTest {
 protected:
  static GameDataManager& hub() { return GameDataManager::Instance(); }

  // The host answers must be in place before UpdateJson(), which asks for both tables. A test that
  // wants to change one table passes an unusable text for the other.
  void UpdateTables(const std::string& weights, const std::string& scales) {
    host.SetAnswer("getFruitWeightDic", weights);
    host.SetAnswer("getFruitScaleDic", scales);
    hub().UpdateJson();
  }

  // The values that the online-earning switch takes while a fresh hub wakes twice.
  std::vector<bool> SwitchOnWaking() {
    std::vector<bool> values;
    // Subscribing comes before the first wake, otherwise the value set by that wake would go
    // unheard.
    hub().OnlineEarningSwitch.OnValueChanged.Subscribe(&hub(),
                                                       [&](bool on) { values.push_back(on); });
    hub().GameDataWake();
    hub().GameDataWake();
    // Destroying the node makes the next hub() call build a new instance, so that each call of
    // this helper starts from an unwoken hub.
    hub().node().Destroy();
    return values;
  }
};

// The settings pile up from step to step, which shows their rank. The stored refusal adds a false
// after the true, the cloud answer "0" cancels the effect of that refusal although it is still
// stored, and the forced close beats both.
TEST_F(GameDataManagerTest, WakingTurnsTheEconomyOnUnlessItIsRefusedOrForcedOff) {
  EXPECT_THAT(SwitchOnWaking(), ElementsAre(true));
  DataUser::SetIsDontShowEarn(true);
  EXPECT_THAT(SwitchOnWaking(), ElementsAre(true, false));
  host.SetAnswer("getCloudParam:u_l_earn", "0");
  EXPECT_THAT(SwitchOnWaking(), ElementsAre(true));
  DevConfig::Ins().forceCloseEarn = true;
  EXPECT_THAT(SwitchOnWaking(), ElementsAre(false));
}

// The second launch happens at 1800000500, yet the stored time stays 1800000000, so waking must
// write the clock only when none is stored.
TEST_F(GameDataManagerTest, TheChestClockStartsAtTheFirstLaunch) {
  hub().GameDataWake();
  device.unixAtLaunch += 500;
  Restart();
  hub().GameDataWake();
  EXPECT_EQ(hub().mainUIChestLastTriggerTime.value(), "1800000000");
}

// Languages that the platform knows and the game does not translate get English; languages that
// the platform does not know get Malay.
TEST_F(GameDataManagerTest, TheInterfaceSpeaksTheDevicesLanguage) {
  const struct {
    const char *code, *name, *language;
  } kCases[] = {{"id", "Indonesian", "Indon"},
                {"in", "Indonesian", "Indon"},
                {"pt", "Portuguese", "Brazilian Portuguese"},
                {"ru", "Russian", "Russian"},
                {"th", "Thai", "Thai language"},
                {"vi", "Vietnamese", "Vietnamese"},
                {"en", "English", "English"},
                {"fr", "French", "English"},
                {"de", "German", "English"},
                {"ms", "Unknown", "Malay"},
                {"xx", "Unknown", "Malay"},
                {"", "Unknown", "Malay"}};
  for (const auto& [code, name, language] : kCases) {
    device.language = code;
    // Several cases expect the same log line, such as the three with Unknown, so an entry left by
    // an earlier case would satisfy the check.
    log.clear();
    hub().SetLanguage();
    EXPECT_EQ(Localization::Language(), language) << code;
    EXPECT_THAT(log, Contains(std::string("systemLanguage") + name)) << code;
  }
}

TEST_F(GameDataManagerTest, EveryBuiltInTierHasAScaleAndARowForTheLargestKind) {
  hub().GameDataStart();
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(hub().fruitWeightDic.empty());
  for (const auto& [tier, rows] : hub().fruitWeightDic) {
    EXPECT_TRUE(hub().fruitScaleDic.contains(tier)) << tier;
    EXPECT_TRUE(rows.contains(FruitSeriesType::Eleven_11)) << tier;
  }
}

TEST_F(GameDataManagerTest, TheTierIsTheSmallestNotBelowTheDurianCount) {
  hub().GameDataStart();
  // The tiers are written out of order, so the lookup may not rely on the order in the JSON. The
  // scale table has a 7 where the weight table has a 20, to show which of the two decides the
  // tier.
  UpdateTables(R"({"20": {"One_1": [3]}, "0": {"One_1": [1]}, "5": {"One_1": [2]}})",
               R"({"0": 0.5, "5": 2, "7": 3})");
  int raised = 0;
  hub().ScaleChanged.Subscribe(&hub(), [&] { ++raised; });

  const struct {
    int durians, weight;
    // The tier comes from the weight table alone. For 6 durians it is 20, which gives weight 3,
    // and as the scale table has no 20 the scale falls back to 1 instead of taking the 3 stored
    // under 7. A count above the last tier, such as 21, keeps that last tier.
    float scale;
  } kCases[] = {{1, 2, 2}, {5, 2, 2}, {6, 3, 1}, {21, 3, 1}, {0, 1, 0.5f}};
  for (const auto& [durians, weight, scale] : kCases) {
    hub().maxFruitNumber.SetValue(durians);
    EXPECT_THAT(hub().GetWeightDic()->at(FruitSeriesType::One_1), ElementsAre(weight)) << durians;
    EXPECT_EQ(hub().GetFruitScale(), scale) << durians;
  }
  // One event for each of the five counts, even where the scale stays the same, as from 1 to 5
  // durians.
  EXPECT_EQ(raised, 5);
}

TEST_F(GameDataManagerTest, OnlyAUsableTableOfTheHostReplacesTheOldOne) {
  hub().GameDataStart();
  const FruitWeightTable weights = hub().fruitWeightDic;
  const FruitScaleTable scales = hub().fruitScaleDic;
  // Each text is given to both tables and must be refused by both. Among them are a negative
  // scale, one too large for a float, an unknown fruit name and a tier that does not fit an int.
  for (const char* text : {"", "{}", "{", "null", "[1]", R"({"x": 1})", R"({"0": "1"})",
                           R"({"0": -1})", R"({"0": 1e300})", R"({"0": {"Mango": [1]}})",
                           R"({"0": {"One_1": [null]}})", R"({"9999999999": {}})"}) {
    UpdateTables(text, text);
    EXPECT_EQ(hub().fruitWeightDic, weights) << text;
    EXPECT_EQ(hub().fruitScaleDic, scales) << text;
  }

  // The tables are judged separately: the unusable weights are ignored while the scales that came
  // with them are taken.
  UpdateTables("", R"({"0": 1.5})");
  EXPECT_EQ(hub().fruitWeightDic, weights);
  EXPECT_EQ(hub().GetFruitScale(), 1.5f);
}

// Counts the host objects that the game makes, and leaves their calls to the recorder.
class CountingHost final : public Host {
 public:
  explicit CountingHost(Host& inner) : inner_(inner) {}
  void Attach(std::shared_ptr<Mailbox> mailbox) override { inner_.Attach(std::move(mailbox)); }
  void Detach() override { inner_.Detach(); }
  std::shared_ptr<HostObject> Create(std::string_view className) override {
    ++created;
    return inner_.Create(className);
  }

  int created = 0;

 private:
  // Not owned. The wrapped host has to outlive this object, and this object has to outlive the app
  // that was started with it.
  Host& inner_;
};

TEST_F(GameDataManagerTest, AsksForTheTablesThroughTheBridgeObjectThatItKeeps) {
  CountingHost counting(host);
  platform.host = &counting;
  Restart();
  // Called only for its effect: creating the hub is what makes the single bridge object.
  hub();
  EXPECT_EQ(counting.created, 1);

  UpdateTables(R"({"0": {"One_1": [1]}})", R"({"0": 1.5})");
  UpdateTables(R"({"0": {"One_1": [2]}})", R"({"0": 2.5})");
  EXPECT_EQ(counting.created, 1);
  EXPECT_EQ(hub().GetFruitScale(), 2.5f);
  app.reset();  // Before the counter goes.
}

// Without usable tables the weight lookup yields null, which callers have to check, while the
// scale still has a neutral value of 1.
TEST_F(GameDataManagerTest, RunsOnWithBrokenBuiltInTables) {
  WriteResource("FruitWeight.json", "broken");
  WriteResource("FruitJson.json", "");
  hub().GameDataStart();
  EXPECT_EQ(hub().GetWeightDic(), nullptr);
  EXPECT_EQ(hub().GetFruitScale(), 1);
}

TEST_F(GameDataManagerTest, CashThatDoesNotParseCountsAsNothing) {
  hub().UpdatePR("1.371", "1000");
  EXPECT_EQ(hub().PRNumberStr.value(), "1.371");
  // What is missing is the second argument less the first: 1000 - 1.371 = 998.629.
  EXPECT_FLOAT_EQ(hub().GetAnotherPR.value(), 998.629f);
  EXPECT_THAT(errors, IsEmpty());

  // The text is kept as it came, while the number behind it becomes 0, so the whole 50 is still
  // missing.
  hub().UpdatePR("lots", "50");
  EXPECT_EQ(hub().PRNumberStr.value(), "lots");
  EXPECT_EQ(hub().PRNumber.value(), 0);
  EXPECT_EQ(hub().GetAnotherPR.value(), 50);

  // A float holds 9,876,544 for this balance; what is missing keeps its cents all the same.
  hub().UpdatePR("9876543.5", "10000000");
  // The subtraction has to be done in double before narrowing. With the rounded float balance the
  // result would be 10000000 - 9876544 = 123456, without the half.
  EXPECT_EQ(hub().GetAnotherPR.value(), 123456.5f);
  hub().UpdatePR("-3e38", "3e38");
  // The difference of 6e38 is beyond the range of a float and is held at the largest finite value
  // instead of becoming infinity.
  EXPECT_EQ(hub().GetAnotherPR.value(), std::numeric_limits<float>::max());
}

TEST_F(GameDataManagerTest, TheBestScoreIsKeptAtGameOverAndOnQuitting) {
  // No game over follows this score, so only the shutdown inside Restart() can have stored the 300
  // that is expected below.
  hub().score.SetValue(300);
  Restart();
  hub().GameDataStart();
  EXPECT_EQ(hub().score.value(), 0);

  hub().score.SetValue(120);
  hub().spawnFruitTime = 9;
  hub().maxFruitType = FruitSeriesType::Six_6;
  hub().GameOver();
  // The lower 120 does not replace the stored 300. Game over resets the spawn counter and the
  // largest fruit but leaves the score readable.
  EXPECT_EQ(hub().highestScore.value(), 300);
  EXPECT_EQ(hub().score.value(), 120);
  EXPECT_EQ(hub().spawnFruitTime, 0);
  EXPECT_EQ(hub().maxFruitType, FruitSeriesType::One_1);
}

}  // namespace
}  // namespace kalvora
