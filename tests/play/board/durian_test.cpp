// What a collected durian brings: coins and, at the end of the guide, the first offer.
#include "core/data_user.hpp"
#include "engine/scene/scene.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "support/board_test.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Durian : public BoardTest {
 protected:
  // The count runs on through the test, so a later call must name the new total, not the number
  // still to come.
  void RunUntilCollected(int count) {
    SecondsUntil([count] { return DataUser::CountMaxFruit() == count; });
  }
};

TEST_F(Durian, ThoseThatLandWithinHalfASecondArePostedTogether) {
  StartWithoutRewards();
  // Two pairs of kind 9, one above the other, that merge into two durians at about the same time.
  for (const float y : {0.0f, 2.6f}) {
    for (const float x : {-1.1f, 1.1f}) Pin(9, {x, y});
  }
  RunUntilCollected(1);
  // Still inside the half second that gathers durians into one post.
  game().Step(0.45);
  EXPECT_THAT(CallsTo("coinReward"), IsEmpty());
  game().Step(1);
  // One post for both: the 2 is the number of durians.
  EXPECT_THAT(CallsTo("coinReward"),
              ElementsAre(R"(["boom_durian","",0,"",2,0,"coinReward_boom_durian"])"));

  Merge(9);
  RunUntilCollected(3);
  game().Step(1);
  // The first post was already read above, so this holds the new one alone, and its count starts
  // again at 1.
  EXPECT_THAT(CallsTo("coinReward"),
              ElementsAre(R"(["boom_durian","",0,"",1,0,"coinReward_boom_durian"])"));
}

TEST_F(Durian, TheGuidesOneIsAlwaysPostedButOffersAGiftOnlyWhereOneIsDue) {
  const struct {
    const char* message;
    std::string payload;
    bool offers;
  } cases[] = {
      {"queryUserInfo_Finish", UserInfo(), true},
      {"queryUserInfo_Finish", UserInfo(R"({"flag": 8})"), false},  // Already received.
      {"AdSwitchChanged", "0", false},
  };
  for (const auto& [message, payload, offers] : cases) {
    SCOPED_TRACE(payload);
    // A folder for each case, or the second would find the first one's player. It is declared
    // before the game starts and outlives the Quit below.
    const TemporaryFolder data;
    options.dataFolder = data.path();
    StartAsNewPlayer();
    // Sent before the drop, since it decides whether the durian brings a gift.
    game().Send(message, payload);
    EXPECT_TRUE(RewardMgr::isInGuide());

    DropAt(game(), 0);
    RunUntilCollected(1);
    EXPECT_FALSE(RewardMgr::isInGuide());
    EXPECT_EQ(Popups(),
              offers ? std::vector<std::string>{"VideoPopUP"} : std::vector<std::string>{});
    // Longer than the half second for which a post is held back.
    game().Step(0.6);
    EXPECT_THAT(CallsTo("coinReward"),
                Contains(R"(["newer_durian","",0,"",1,0,"coinReward_newer_durian"])"));
    Quit();
  }
}

TEST_F(Durian, ARestartDuringTheGuidesFlightStillLetsRewardsIn) {
  StartAsNewPlayer();
  DropAt(game(), 0);
  // The durian is on the board but not yet collected, which is the moment the restart has to hit.
  SecondsUntil([] { return Kinds() == std::vector{10}; });
  Scene::Load(Scene::ActiveName());
  game().StepFrames(2);
  // The collection that normally ends the guide was cut off, so the restart has to end it.
  EXPECT_TRUE(Hub().isShowReward);
  EXPECT_FALSE(RewardMgr::isInGuide());
}

}  // namespace
}  // namespace kalvora
