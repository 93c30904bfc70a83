/*
 * Checks weighted and percentage draws in two ways: by counting outcomes over many draws and
 * comparing their shares with the weights, and by cases whose outcome is certain. Where no entry
 * has weight, the draw yields index 0 or null and reports an error.
 */
#include "core/util/u_probability.hpp"

#include <climits>

#include "support/engine_test.hpp"

namespace kalvora::U_Probability {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using ProbabilityTest = EngineTest;

// How often each index is drawn.
std::vector<double> Shares(int (*draw)(const std::vector<int>&), const std::vector<int>& weights) {
  constexpr int kDraws = 4000;
  std::vector<double> shares(weights.size());
  // An index outside the weights makes `at` throw instead of writing past the end.
  for (int i = 0; i < kDraws; ++i) shares.at(draw(weights)) += 1.0 / kDraws;
  return shares;
}

// With 4000 draws the standard deviation of a share is at most 0.008, so 0.03 leaves more than
// three of them.
auto About(double share) { return DoubleNear(share, 0.03); }

TEST_F(ProbabilityTest, DrawsFollowTheWeightsAndSkipThoseOfZero) {
  EXPECT_THAT(Shares(GetIndex, {0, 1, 0, 3}), ElementsAre(0, About(0.25), 0, About(0.75)));
  // The same weights give 0.4 and 0.6 here, not 1/4 and 3/4, so the two draws are not
  // interchangeable.
  EXPECT_THAT(Shares(GetGvLevel, {0, 1, 0, 3}), ElementsAre(0, About(0.4), 0, About(0.6)));
  // The two weights together exceed an int.
  EXPECT_THAT(Shares(GetIndex, {INT_MAX, INT_MAX}), ElementsAre(About(0.5), About(0.5)));
}

TEST_F(ProbabilityTest, NoneAndAllPercentAreCertain) {
  // A boundary wrong by one in a hundred would slip through 1000 draws with a chance of only
  // 0.99^1000, about 0.00004.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_FALSE(GetPrecentGv(0));
    ASSERT_TRUE(GetPrecentGv(100));
  }
}

struct Prize : IGailv {
  explicit Prize(int weight) : weight(weight) {}
  int gailv_Qian() const override { return weight; }
  std::string name() const override { return "prize"; }
  int weight;
};

TEST_F(ProbabilityTest, DrawsNothingWhereNothingHasWeight) {
  Prize never(0);
  Prize always(2);
  // The null entry is skipped, and the zero weight leaves `always` as the only possible result.
  EXPECT_EQ(GetByGailvObjS({&never, nullptr, &always}), &always);
  EXPECT_EQ(GetByGailvObjS({&never}), nullptr);
  EXPECT_EQ(GetIndex({}), 0);
  EXPECT_EQ(GetGvLevel({0, 0}), 0);
  EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
}  // namespace kalvora::U_Probability
