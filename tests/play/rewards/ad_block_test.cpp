/*
 * Blocks ads by the two means the game knows, a block_ad_stamp in the user info and the host's
 * AdSwitchChanged message, and checks what each does to open offers, the countdown panel and the
 * adSwitch calls. The stamp is a time in Unix seconds at which the block ends by itself. The
 * host's block has no end of its own and goes before the stamp.
 */
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "support/merge_rewards_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdBlocking : public MergeRewardsTest {
 protected:
  void BlockUntil(std::int64_t stamp) {
    SendUserInfo(fmt::format(R"({{"block_ad_stamp":{}}})", stamp));
  }
};

TEST_F(AdBlocking, TheServersStampClosesTheOfferAndCountsDownToItsEnd) {
  StartPlaying();
  RewardItem_Compound().ShowVideoPop();
  ASSERT_THAT(Popups(), ElementsAre("VideoPopUP"));

  BlockUntil(Time::UnixSeconds() + 70);
  EXPECT_THAT(Popups(), IsEmpty());
  // The same stamp again must not tell the host twice: one adSwitch call is expected for both
  // messages.
  BlockUntil(Time::UnixSeconds() + 70);
  EXPECT_THAT(CallsTo("adSwitch"), ElementsAre(R"(["0"])"));
  RewardItem_Compound().ShowVideoPop();
  EXPECT_THAT(Popups(), IsEmpty());

  SecondsUntil([] { return IsShown("BlockAdTimePanel/textValue"); }, 1.1);
  // 70 s reads 1m10s, or 1m9s if a second has passed before the panel is read.
  EXPECT_THAT(TextOf("BlockAdTimePanel/textValue"), testing::MatchesRegex("1m(9|10)s"));
  RestartRound();
  EXPECT_TRUE(IsShown("BlockAdTimePanel/textValue"));

  // Somewhat less than 70 s, as the wait for the panel and the new round have used up part of it.
  EXPECT_NEAR(SecondsUntil([] { return !BlockAdMgr::BlockedAd(); }, 72), 68.5, 2);
  EXPECT_THAT(CallsTo("adSwitch"), ElementsAre(R"(["1"])"));
  game().Step(1);
  EXPECT_FALSE(IsShown("BlockAdTimePanel/textValue"));
}

TEST_F(AdBlocking, ALaterUserInfoLiftsTheBlockAndAnyStampIsSafe) {
  StartPlaying();
  BlockUntil(std::numeric_limits<std::int64_t>::max());
  game().Step(1.1);
  EXPECT_TRUE(BlockAdMgr::BlockedAd());
  // A stamp in the past lifts the block. Taking the current time from this smallest value would
  // overflow 64 bits.
  BlockUntil(std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(BlockAdMgr::BlockedAd());
  EXPECT_THAT(CallsTo("adSwitch"), ElementsAre(R"(["0"])", R"(["1"])"));
}

TEST_F(AdBlocking, TheHostsBlockHoldsUntilItsOwnMessageAndOutranksTheUserInfo) {
  StartPlaying();
  RewardItem_Compound().ShowVideoPop();
  game().Send("AdSwitchChanged", "0");
  // Neither an unknown word nor a user info lifts the host's block. Unlike the stamp's block, it
  // leaves the open offer standing.
  game().Send("AdSwitchChanged", "maybe");
  BlockUntil(Time::UnixSeconds() + 30);
  EXPECT_TRUE(BlockAdMgr::BlockedAd());
  EXPECT_THAT(Popups(), ElementsAre("VideoPopUP"));

  game().Send("AdSwitchChanged", "1");
  // The stamp still lies ahead, but it came during the host's block and does not take over when
  // that ends.
  EXPECT_FALSE(BlockAdMgr::BlockedAd());
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(CallsTo("adSwitch"), IsEmpty());
}

TEST_F(AdBlocking, AFailedLoadIsToldOnlyUnderBothBlocks) {
  StartPlaying();
  BlockUntil(Time::UnixSeconds() + 30);
  game().Send("setRewardListener_onRewardedVideoAdFailedToLoad");
  EXPECT_THAT(CallsTo("toast"), IsEmpty());

  game().Send("AdSwitchChanged", "0");
  game().Send("setRewardListener_onRewardedVideoAdFailedToLoad");
  // The stamp's block alone kept the failure quiet. With the host's block added, the rewarded and
  // the interstitial failure each bring a toast.
  game().Send("setInterstitialListener_onAdFailedToLoad");
  EXPECT_EQ(CallsTo("toast").size(), 2u);
}

}  // namespace
}  // namespace kalvora
