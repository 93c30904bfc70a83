/*
 * Checks values that live in the preferences under the prefix "kalvora", and the settings record
 * read from a resource. A number raises its event only on a real change, a flag on every set.
 */
#include "core/persisted_value.hpp"

#include "core/dev_config.hpp"
#include "engine/storage/prefs.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using PersistedValueTest = EngineTest;
using DevConfigTest = EngineTest;

TEST_F(PersistedValueTest, ANumberTellsOfChangesOnlyAndAfterItIsStored) {
  Data score("score");
  std::vector<int> stored;
  // The listener reads the preferences and not its argument, so the test fails if the event is
  // raised before the value is stored.
  score.OnValueChanged.Subscribe(AppOwner(),
                                 [&] { stored.push_back(Prefs::GetInt("kalvorascore")); });

  // The value is 0 already, so setting 0 neither writes the key nor raises the event.
  score.SetValue(0);
  EXPECT_FALSE(Prefs::HasKey("kalvorascore"));
  for (const int value : {5, 5, 0}) score.SetValue(value);
  EXPECT_THAT(stored, ElementsAre(5, 0));
}

TEST_F(PersistedValueTest, AFlagTellsOfEverySetAndIsTrueOnlyAsOne) {
  DataBool pop("Pop");
  std::vector<bool> heard;
  pop.OnValueChanged.Subscribe(AppOwner(), [&](bool value) { heard.push_back(value); });
  for (const bool value : {false, true, true}) pop.SetValue(value);
  EXPECT_THAT(heard, ElementsAre(false, true, true));
  EXPECT_TRUE(Logged("Pop value:True int:1"));

  // Written past the flag object, which shows that value() reads the store again and takes only 1
  // as true.
  Prefs::SetInt("kalvoraPop", 2);
  EXPECT_FALSE(pop.value());
}

TEST_F(DevConfigTest, ReadsItsAssetAndSurvivesABrokenOne) {
  WriteResource("DevConfig.json", R"({"isUseTask": true})");
  EXPECT_TRUE(DevConfig::Ins().isUseTask);
  EXPECT_TRUE(DevConfig::Ins().closeDebugLog);
  EXPECT_TRUE(errors.empty());

  // One bad field discards the whole asset: isUseTask is valid here, yet it falls back to false.
  WriteResource("DevConfig.json", R"({"isUseTask": true, "forceCloseEarn": "no"})");
  DevConfig::Reload();
  EXPECT_FALSE(DevConfig::Ins().isUseTask);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace kalvora
