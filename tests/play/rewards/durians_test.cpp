// The requests and offers that follow a durian's flight.
#include "core/data_user.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "support/offer_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DurianRewards : public OfferTest {
 protected:
  // Drops one fruit as a new player and returns once the durian count has reached 1. The request
  // need not have gone out by then, so the tests step on before they look for its effects.
  void PlayGuide() {
    StartAsNewPlayer();
    game().Step(1);
    DropAt(game(), 0);
    SecondsUntil([] { return DataUser::CountMaxFruit() == 1; }, 20);
  }
};

TEST_F(DurianRewards, TheGuidesDurianOpensTheNewcomerGiftAndIsPostedAsTheNewcomers) {
  PlayGuide();
  // This goes past the half second in which landings are gathered, so the request is out when the
  // calls are read.
  game().Step(0.6);
  EXPECT_EQ(TextOf("tipsMax"), "Welcome gift!");
  EXPECT_FALSE(RewardMgr::isInGuide());
  EXPECT_THAT(CallsTo("coinReward"),
              ElementsAre(R"(["newer_durian","",0,"",1,0,"coinReward_newer_durian"])"));
}

TEST_F(DurianRewards, WithoutTheNewcomerGiftTheGuideEndsInAMergeReward) {
  game().Answer("getCloudParam:s_newer", "0");
  PlayGuide();
  game().Step(1);
  EXPECT_EQ(TextOf("tipsMax"), "Coin bonus!");
}

TEST_F(DurianRewards, ThoseThatLandWithinHalfASecondArePostedTogether) {
  StartWithoutRewards();
  int collected = 0;
  for (const int burst : {2, 1}) {
    for (int pair = 0; pair < burst; ++pair) {
      for (const float x : {-1.1f, 1.1f}) Pin(9, {x, pair == 0 ? 2.6f : -0.2f});
    }
    // The wait stops at the first landing beyond the old total. In the burst of 2 the other durian
    // must land within the 0.55 s that follow to be counted in the same request.
    SecondsUntil([&] { return DataUser::CountMaxFruit() > collected; });
    collected += burst;
    game().Step(0.45);
    EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
    game().Step(0.1);
    // A query gives the calls made since the last one, so the second burst reads 1 and not a total
    // of 3.
    EXPECT_THAT(CallsTo("coinReward"),
                ElementsAre(fmt::format(R"(["boom_durian","",0,"",{},0,"coinReward_boom_durian"])",
                                        burst)));
  }
}

}  // namespace
}  // namespace kalvora
