/*
 * Claims coins for different events from the sandbox host and checks the reply against the
 * account. A first claim for a video pays at once and may offer a token, and a second claim with
 * that token pays the other half. The ledger outlives a new configuration, so a claim made before
 * it still counts afterwards. Most claims here really pay, so their order decides the sums
 * expected at the end.
 */
#include <nlohmann/json.hpp>

#include "engine/json/json.hpp"
#include "support/sandbox_test.hpp"

namespace kalvora::sandbox {
namespace {

class CoinRewards : public SandboxTest {
 protected:
  // Equal limits fix the random video reward at 1,000, and 100 percent makes sure that a double is
  // offered.
  static constexpr char kSteadyVideos[] =
      R"({"rewards": {"leastVideoCoins": 1000, "mostVideoCoins": 1000, "doublePercent": 100}})";

  Json Claim(const std::string& event, const std::string& token = "", int amount = 0) {
    Call("coinReward", event, token, 12.5, "BRL", amount, 0, "tag");
    RunSeconds(0.2);
    return ParseJson(PayloadOf("coinReward_Finish"));
  }

  // This sends a real claim: if it isn't refused, the account has changed.
  bool IsRefused(const std::string& event, const std::string& token = "") {
    return Claim(event, token).contains("exception_data");
  }

  int Account(const std::string& key) {
    Call("queryUserInfo", "");
    RunSeconds(0.2);
    return ParseJson(PayloadOf("queryUserInfo_Finish"))[key];
  }
};

TEST_F(CoinRewards, ATokenPaysItsDoubleOnceAlsoAfterARestart) {
  Configure(kSteadyVideos);
  const Json offer = Claim("incentive_ad");
  EXPECT_EQ(offer["has_next"], 1);
  EXPECT_EQ(offer["reward_cash"], "0.01");
  EXPECT_EQ(offer["sceneParams"], "tag");

  Configure(kSteadyVideos);
  EXPECT_EQ(Account("coin"), 1000) << "a declined double keeps the first half";
  EXPECT_TRUE(IsRefused("combo", offer["random"])) << "it is another event's";
  const Json doubled = Claim("incentive_ad", offer["random"]);
  // The reply names the total of both halves, while the account rises by the second 1,000 alone,
  // from 1,000 to 2,000.
  EXPECT_EQ(doubled["amount"], 2000);
  EXPECT_EQ(doubled["has_next"], 0);

  EXPECT_TRUE(IsRefused("incentive_ad", offer["random"]));
  EXPECT_TRUE(IsRefused("incentive_ad", "' OR 1 --"));
  // The first two events need a token and get none here. The last one is unknown.
  for (const char* event : {"luck_slots", "withdraw_return_coin", "nonsense"}) {
    EXPECT_TRUE(IsRefused(event)) << event;
  }
  EXPECT_EQ(Account("coin"), 2000);
}

TEST_F(CoinRewards, NoRewardIsAboveWhatItsOfferPromised) {
  // Rewards of up to 2,000, doubled to 4,000, would go far beyond the limit of 1,500, so both the
  // first half and the total have to be held below it.
  Configure(R"({"cloud": {"coins_max_reward": "1500", "ad_new_flag_coin": "70"},
      "rewards": {"leastVideoCoins": 500, "mostVideoCoins": 2000, "doublePercent": 100}})");
  EXPECT_EQ(Claim("newer_gift")["amount"], 70);
  int doubles = 0;
  for (int video = 0; video < 30; ++video) {
    Json reply = Claim("incentive_ad");
    if (reply["has_next"] == 1) {
      reply = Claim("incentive_ad", reply["random"]);
      ++doubles;
    }
    EXPECT_LE(reply["amount"], 1500);
  }
  // Without this the test could pass with no double ever claimed.
  EXPECT_GT(doubles, 0);
}

TEST_F(CoinRewards, TheNewcomerGiftIsPaidOnceAndEndsBeingNew) {
  EXPECT_LE(Account("flag"), 10);
  EXPECT_EQ(Claim("newer_gift")["reward_type"], "rwd_coin");
  EXPECT_TRUE(IsRefused("newer_gift"));
  EXPECT_EQ(Account("coin"), 40000);
  EXPECT_GT(Account("flag"), 10);
  EXPECT_NE(Account("flag") & 8, 0);
}

TEST_F(CoinRewards, LevelsUnlocksAndDuriansReachTheUserInfo) {
  // Repeated and lower levels pay nothing, so four claims bring 2,000 coins twice.
  for (const int level : {1, 2, 2, 1}) EXPECT_EQ(Claim("level", "", level)["reward_type"], "");
  EXPECT_EQ(Account("level"), 2);
  EXPECT_EQ(Account("coin"), 2 * 2000);

  Claim("unlock_fruit", "", 1024);
  EXPECT_GT(Account("unlock_fruit"), 1024);
  EXPECT_LT(Account("unlock_fruit"), 2048) << "or the durian would never be reported";

  EXPECT_EQ(Claim("newer_durian", "", 1)["reward_type"], "") << "the gift's offer is open";
  Claim("unlock_fruit", "", 2048);
  EXPECT_EQ(Claim("boom_durian", "", 1)["reward_type"], "") << "the unlock's offer is open";
  // Lets the open offer lapse. Until then a durian is counted but its reply names no reward.
  RunSeconds(6);
  EXPECT_EQ(Claim("boom_durian", "", 2)["amount"], 2 * 15000);
  // All the durians claimed count, also those during an open offer: 1 + 1 + 2 = 4.
  EXPECT_EQ(Account("durian"), 4);
  EXPECT_EQ(Account("coin"), 2 * 2000 + 3 * 15000);
}

TEST_F(CoinRewards, TheBonusStartsAWhileAfterTheDaysFirstCoins) {
  Configure(R"({"rewards": {"leastVideoCoins": 1000, "mostVideoCoins": 1000,
      "bonusAfterSeconds": 5, "bonusPercent": 25}})");
  const Json before = Claim("incentive_ad");
  EXPECT_EQ(before["amount"], 1000);
  EXPECT_EQ(before["bonus"], "0");
  EXPECT_EQ(before["bonus_countdown"], 5);
  // The wait runs from the first coins. Once it is over, 25 percent turn 1,000 into 1,250.
  RunSeconds(5);
  const Json after = Claim("incentive_ad");
  EXPECT_EQ(after["amount"], 1250);
  EXPECT_EQ(after["bonus"], "0.25");
  EXPECT_EQ(after["bonus_countdown"], 0);
}

}  // namespace
}  // namespace kalvora::sandbox
