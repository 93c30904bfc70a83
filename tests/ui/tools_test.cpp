#include "ui/tools.hpp"

#include <limits>

#include "engine/localization/localization.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

class ToolsTest : public EngineTest {
 protected:
  void PrescribeDecimals(int decimals) { users.dataUserInfo.emplace().decimals = decimals; }

  ServerUserInoMgr& users = Node::Create("Server").Add<ServerUserInoMgr>();
};

TEST_F(ToolsTest, RoundsAmountsToTheServersDecimalsBeforeCuttingThemOff) {
  using Limits = std::numeric_limits<double>;
  const struct {
    double amount;
    int decimals;
    const char* kept;
    const char* cut;
  } cases[] = {
      {1234.6, 2, "1,234.60", "1,234"},
      {1234.6, 0, "1,235", "1,235"},
      {-1234.5, 2, "-1,234.50", "-1,234"},
      {0.125, 2, "0.13", "0"},
      {1.005, 2, "1.01", "1"},
      {-2.5, 0, "-3", "-3"},
      {999.996, 2, "1,000.00", "1,000"},
      {-0.004, 2, "0.00", "0"},
      {1.371, 99, "1.3710000", "1"},
      {1.5, -1, "2", "2"},
      {123456789, 2, "123,456,789.00", "123,456,789"},
      {9876543.5, 2, "9,876,543.50", "9,876,543"},
      {Limits::denorm_min(), 7, "0.0000000", "0"},
      {Limits::infinity(), 2, "0.00", "0"},
      {Limits::quiet_NaN(), 1, "0.0", "0"},
  };
  for (const auto& [amount, decimals, kept, cut] : cases) {
    PrescribeDecimals(decimals);
    EXPECT_EQ(Tools::OnValueThousandBits(amount, true), kept);
    EXPECT_EQ(Tools::OnValueThousandBits(amount, false), cut);
  }
}

TEST_F(ToolsTest, ShowsTwoDecimalsBeforeTheFirstUserInfo) {
  EXPECT_EQ(Tools::OnValueThousandBits(0.5, 5), "0.50");
  EXPECT_EQ(Tools::OnValueThousandBits(0.5, 0), "0");
}

TEST_F(ToolsTest, SwapsTheSeparatorsForIndonesianAndPortugueseOnly) {
  for (const std::string& language : Localization::Languages()) {
    Localization::SetLanguage(language);
    const bool swapped = language == "Indon" || language == "Brazilian Portuguese";
    EXPECT_EQ(Tools::OnValueThousandBits(1234.6, true), swapped ? "1.234,60" : "1,234.60");
    EXPECT_EQ(Tools::OnValueThousandBits(std::numeric_limits<int>::min()),
              swapped ? "-2.147.483.648" : "-2,147,483,648");
  }
}

TEST_F(ToolsTest, WritesTimesWithoutLeadingZeros) {
  EXPECT_EQ(Tools::ConvertSecondsToTimeString(65), "1:5");
  EXPECT_EQ(Tools::ConvertSecondsToTimeString(600), "10:0");
}

TEST_F(ToolsTest, FliesEvenlyOntoTheTargetAndSurvivesTheLossOfItsObject) {
  Node& arrives = Node::Create("arrives");
  Node& vanishes = Node::Create("vanishes");
  RunFrames();
  Tools::Ins().StartRoutine(Tools::FlyToPos(&arrives, {6, 0.1f}, 1));
  const RoutineHandle lost = Tools::Ins().StartRoutine(Tools::FlyToPos(&vanishes, {1, 1}, 9));
  RunFrames(29);
  EXPECT_NEAR(arrives.transform().Position().x, 3, 0.01);

  vanishes.Destroy();
  RunSeconds(1);
  EXPECT_EQ(arrives.transform().Position(), (Vec2{6, 0.1f}));
  EXPECT_FALSE(lost.IsRunning());
}

}  // namespace
}  // namespace kalvora
