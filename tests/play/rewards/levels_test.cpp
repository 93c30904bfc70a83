/*
 * Checks how merges turn into levels. A table of fruit and count pairs sets each level's target;
 * merges of that fruit fill the count, and a full count posts a "level" request, after which
 * further merges are ignored for about three seconds. The shown level follows the user info from
 * the server and not the request, so the tests play both sides: they make merges, then send the
 * new level. A table has to be answered before play starts.
 */
#include "engine/graphics/sprite.hpp"
#include "engine/ui/image.hpp"
#include "rewards/levels/level_mgr.hpp"
#include "rewards/levels/save_file_level.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "support/merge_rewards_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Levels : public MergeRewardsTest {
 protected:
  void StartWithTable(std::string table) {
    game().Answer("getCloudParam:level_table", std::move(table));
    StartPlaying();
  }

  // Tells of a merge without its combos and gifts.
  static void Made(FruitSeriesType kind) { Board().OnCompoundFruit(kind); }

  // Levels count from 0 here and from 1 on the badge, so level 1 shows as "Lv.2".
  void ServerSays(int level) { SendUserInfo(fmt::format(R"({{"level":{}}})", level)); }

  static std::string Badge() { return TextOf("LevelBadge/textCurrentLevel"); }
  static std::string MergesLeft() {
    return IsShown("textNeedCompound") ? TextOf("textNeedCompound") : "hidden";
  }
  // Gives the sprite itself, so a comparison asks which picture is loaded, whatever its size or
  // place.
  static const Sprite* Target() { return RequireVisible("imgFruit").Get<Image>()->sprite(); }
};

TEST(LevelTable, ReadsRowsAndGivesNoneIfOneIsMalformed) {
  // Braces, quotes and spaces may surround the rows, but one bad row empties the whole table, as
  // "32:1,64" shows. The last case has a count too large for a 32-bit int.
  const std::pair<const char*, const char*> cases[] = {
      {"{32:1,1024:10}", "32:1,1024:10"},
      {R"("{ "2" : 3 , 2048:1 }")", "2:3,2048:1"},
      {"{}", ""},
      {"32:1,64", ""},
      {"32:1,", ""},
      {"32:x", ""},
      {"33:1", ""},
      {"32:99999999999", ""},
  };
  EXPECT_TRUE(LevelDataS().datas.empty());
  for (const auto& [text, rows] : cases) {
    const LevelDataS table(text);
    EXPECT_EQ(table.datas.empty() ? "" : table.ToString(), rows) << text;
  }
}

TEST_F(Levels, TheTargetFruitReportsTheLevelWhichMovesOnlyWithTheUserInfo) {
  StartPlaying();
  Merge(2);
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
  ClearPile();
  game().Step(1);

  Merge(3);
  // The request and the event already speak of level 1, while the badge stays at "Lv.1" until the
  // user info arrives.
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(R"(["level","",0,"",1,0,""])"));
  EXPECT_THAT(EventsNamed("level_up"), ElementsAre(R"({"from":"0","to":"1"})"));
  EXPECT_EQ(Badge(), "Lv.1");
  EXPECT_EQ(MergesLeft(), "hidden");

  ServerSays(1);
  EXPECT_EQ(Badge(), "Lv.2");
  EXPECT_EQ(Target(), LoadSprite("art/fruits/fruit_6"));
}

TEST_F(Levels, NoSecondLevelIsMadeDuringTheWaitOrTheGuide) {
  StartWithTable("2:1,4:1,8:1");
  RewardMgr::isInGuide() = true;
  Made(FruitSeriesType::One_1);
  RewardMgr::isInGuide() = false;
  EXPECT_EQ(SaveFileLevel::CurLevelCompoundedCount(), 0);

  Made(FruitSeriesType::One_1);
  Made(FruitSeriesType::One_1);
  ServerSays(1);
  // The wait runs from the merge that made the level, and the server's answer does not cut it
  // short: at 2.9 s a merge of the new target is still dropped, at 3.1 s it counts.
  game().Step(2.9);
  Made(FruitSeriesType::Two_2);
  EXPECT_EQ(CallsTo("coinReward").size(), 1u);
  EXPECT_EQ(SaveFileLevel::CurLevelCompoundedCount(), 0);

  game().Step(0.2);
  Made(FruitSeriesType::Two_2);
  EXPECT_THAT(CallsTo("coinReward"), ElementsAre(R"(["level","",0,"",2,0,""])"));
}

TEST_F(Levels, TheCountSurvivesARestartAndALaunchAndTheLastRowRepeats) {
  StartWithTable("2:3");
  EXPECT_EQ(Badge(), "Max");
  Made(FruitSeriesType::One_1);
  RestartRound();
  EXPECT_EQ(MergesLeft(), "2");
  Made(FruitSeriesType::One_1);
  Quit();
  StartWithTable("2:3");
  EXPECT_EQ(MergesLeft(), "1");

  // Two merges were kept from before, so the third fills the row. The last row then stays full at
  // 0 left, and one more merge after the wait posts level 1 again.
  for (int round = 0; round < 2; ++round) {
    Made(FruitSeriesType::One_1);
    EXPECT_THAT(CallsTo("coinReward"), ElementsAre(R"(["level","",0,"",1,0,""])"));
    ServerSays(1);
    EXPECT_EQ(MergesLeft(), "0");
    game().Step(3.1);
  }
}

TEST_F(Levels, ABrokenTableGivesWayToTheDefaultAndAnyLevelFindsARow) {
  StartWithTable("32:1,oops");
  ServerSays(7);
  EXPECT_EQ(Badge(), "Lv.8");
  EXPECT_EQ(MergesLeft(), "10");
  // Levels outside the table are held to its ends: 12 becomes 9, the last row of the default, and
  // -4 becomes 0.
  ServerSays(12);
  EXPECT_EQ(Badge(), "Max");
  EXPECT_EQ(SaveFileLevel::CurrentLevel(), 9);
  ServerSays(-4);
  EXPECT_EQ(Badge(), "Lv.1");
}

TEST_F(Levels, WithoutTheCashEconomyTheBadgeHidesButLevelsCount) {
  StartPlaying();
  game().Send("OnlineEarningSwitchChanged", "0");
  EXPECT_FALSE(IsShown("LevelBadge"));
  RestartRound();
  EXPECT_FALSE(IsShown("LevelBadge"));
  Made(FruitSeriesType::Five_5);
  // The request goes out although the badge is hidden, and the level sent meanwhile shows as soon
  // as the switch is back on.
  EXPECT_EQ(CallsTo("coinReward").size(), 1u);
  ServerSays(1);
  game().Send("OnlineEarningSwitchChanged", "2");
  EXPECT_EQ(Badge(), "Lv.2");
}

}  // namespace
}  // namespace kalvora
