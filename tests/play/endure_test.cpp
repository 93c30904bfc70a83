// Brief samples of the long runs of kalvora-endure.

#include <gtest/gtest.h>

#include "endure/kill_trial.hpp"
#include "endure/monkey.hpp"

namespace kalvora {
namespace {

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, TheGameStaysPlayableBehindAnUnrulyHost) {
  const Monkey::Tally tally = Monkey(GetParam()).Play(8 * 60);
  EXPECT_GT(tally.drops, 0);
  EXPECT_GT(tally.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3));

TEST(KillTest, NoKillLosesAFinishedFrameOrAGrant) { EXPECT_NO_THROW(RunKillTrial(10, 1)); }

}  // namespace
}  // namespace kalvora
