/*
 * Spins the slots of the sandbox host and checks the prizes, their claims and the score that
 * allows the next spin. A spin returns a token, and claiming with it moves the prize to the
 * account once.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/json/json.hpp"
#include "support/sandbox_test.hpp"

namespace kalvora::sandbox {
namespace {

class SandboxSlotsTest : public SandboxTest {
 protected:
  template <class... Args>
  Json Ask(const std::string& method, const Args&... args) {
    Call(method, args...);
    RunSeconds(0.2);
    return ParseJson(PayloadOf(method + "_Finish"));
  }

  Json Spin() { return Ask("querySlots", "slots", ""); }
  Json Claim(const std::string& event, const std::string& token, int amount = 0) {
    return Ask("coinReward", event, token, 0.0, "", amount, 0, "");
  }
  int Info(const char* key) { return Ask("queryUserInfo", "")[key]; }
};

TEST_F(SandboxSlotsTest, AllFourPrizesOccurAndEachIsPaidOnce) {
  std::set<std::string> seen;
  int coins = 0;
  int durians = 0;
  // Prizes are random, so it takes many spins to meet all four.
  for (int i = 0; i < 80; ++i) {
    const Json spin = Spin();
    const std::string reward = spin["reward"];
    seen.insert(reward);
    (reward == "rwd_durian" ? durians : coins) += spin["amount"].get<int>();
    // A seven is not claimed, but its amount is already in the sum above, so the final comparison
    // holds just if it adds no coins.
    if (reward == "rwd_seven") continue;
    EXPECT_FALSE(Claim("luck_slots", spin["random"]).contains("exception_data"));
    EXPECT_TRUE(Claim("luck_slots", spin["random"]).contains("exception_data"));
  }
  EXPECT_THAT(seen, testing::ElementsAre("rwd_coin", "rwd_durian", "rwd_seven", "rwd_withdraw"));
  EXPECT_EQ(Info("coin"), coins);
  EXPECT_EQ(Info("durian"), durians);
}

TEST_F(SandboxSlotsTest, TheThresholdMovesOnOnlyWhenItHasBeenReached) {
  const std::string settings = R"({"slotStretch": 50, "slotPrizes": []})";
  Configure(settings);
  // 49 stays below 50, and 50 moves the threshold to 100. A second 50 changes nothing, and 130
  // gives 130 + 50 = 180, counted from the progress and not from the old threshold.
  for (const auto& [progress, next] : {std::pair{49, 50}, {50, 100}, {50, 100}, {130, 180}}) {
    Claim("durian_score", "", progress);
    EXPECT_EQ(Info("next_slots_score"), next) << progress;
  }
  Configure(settings);
  EXPECT_EQ(Info("next_slots_score"), 180);
  EXPECT_TRUE(Spin().contains("exception_data"));
}

}  // namespace
}  // namespace kalvora::sandbox
