/*
 * Plays one full stretch on the sandbox. With a stretch of 2, one merge fills half the box and the
 * second opens the prize popup and pauses the board. The single prize makes the draw certain, so
 * the balance must grow by exactly 3,000, after which the box starts again from empty.
 */
#include "core/game_data_manager.hpp"
#include "engine/ui/image.hpp"
#include "support/play_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SlotStretchTest = PlayTest;

TEST_F(SlotStretchTest, MergesFillTheBoxTheChestPaysAndTheNextStretchBegins) {
  UseSandbox(R"({"slotStretch": 2,
                 "slotPrizes": [{"reward": "rwd_coin", "amount": 3000, "weight": 1}]})");
  StartPlaying();
  const GameDataManager& hub = GameDataManager::Instance();
  const auto fill = [] { return RequireVisible("SlotBox/slider").Get<Image>()->fillAmount(); };
  const auto merge = [this](int kind, float x) {
    PlaceFruit(kind, {x, 3.5f});
    PlaceFruit(kind, {x, 2.9f});
    game().Step(1);
  };

  merge(0, -2);
  EXPECT_EQ(fill(), 0.5f);
  // The first merge leaves its product at the left, so this pair goes to the right, out of its
  // reach.
  merge(1, 2);
  ASSERT_THAT(Popups(), ElementsAre("SlotRewardPopUP"));
  EXPECT_TRUE(ReadBoardState().paused);

  game().Step(4.5);
  EXPECT_EQ(TextOf("LuckTimeResult/ResultNumber"), "x3000");
  const int coinsBefore = hub.coinNumber.value();
  game().Tap("LuckTimeResult/m_CliamButton");
  game().Step(0.5);
  EXPECT_THAT(Popups(), ElementsAre("PremPopUPSuccess"));
  game().Step(6);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(hub.coinNumber.value(), coinsBefore + 3000);

  EXPECT_EQ(fill(), 0);
  merge(0, 0);
  EXPECT_EQ(fill(), 0.5f);
}

}  // namespace
}  // namespace kalvora
