/*
 * Checks number helpers at the points where they switch behaviour: ties in rounding, the ends of
 * the int range, empty or reversed ranges and texts that are no number. Out-of-range values are
 * expected to be clamped, while impossible requests give a neutral result.
 */
#include "core/util/u_math.hpp"

#include <climits>

#include "support/engine_test.hpp"

namespace kalvora::W::U_Math {
namespace {

using MathTest = EngineTest;

TEST_F(MathTest, RoundsToTheEvenStepButNeverBelowOne) {
  // Ties go to the even hundred: 250 is 2.5 steps and becomes 200, 350 is 3.5 and becomes 400.
  // Results below 100, and NaN, end up at 100.
  const std::pair<double, int> cases[] = {{30, 100},  {-500, 100}, {250, 200},     {251, 300},
                                          {350, 400}, {NAN, 100},  {1e30, INT_MAX}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Get100(value), rounded) << value;
}

TEST_F(MathTest, DrawsDistinctNumbersOrNoneAtAll) {
  // The upper end is included, so counting one past it would overflow.
  EXPECT_THAT(GetRandomIntList(INT_MAX - 2, INT_MAX, 3),
              testing::UnorderedElementsAre(INT_MAX - 2, INT_MAX - 1, INT_MAX));
  // This range holds 2^32 numbers, too many for an int to count.
  EXPECT_EQ(GetRandomIntList(INT_MIN, INT_MAX, 2).size(), 2u);
  EXPECT_TRUE(GetRandomIntList(1, 3, 4).empty());
  EXPECT_TRUE(GetRandomIntList(3, 1, 1).empty());
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(MathTest, ADirectionStaysBelowAFullTurn) {
  // The last vector lies a hair below 0 degrees; adding 360 in float yields exactly 360, which has
  // to wrap to 0.
  const std::pair<Vec2, float> cases[] = {{{0, 0}, 0},    {{0, 2}, 90},   {{-1, 0}, 180},
                                          {{0, -1}, 270}, {{1, -1}, 315}, {{1, -1e-12f}, 0}};
  for (const auto& [v, degrees] : cases) EXPECT_NEAR(Vector2ToEulerY(v), degrees, 1e-3);
}

TEST_F(MathTest, RatiosStopAtTheirLimits) {
  EXPECT_EQ(GetRatio(3, 2, 6), 0.25f);
  EXPECT_EQ(GetRatio(9, 2, 6), 1);
  EXPECT_EQ(GetRatio(2, 2, 2), 0);
  EXPECT_EQ(GetRatio(3, 6, 2), 0);
  EXPECT_TRUE(Logged("输入的大数反而小于小数!"));

  EXPECT_EQ(GetRandomClampByRate(-1, 0, 10, 20, 25), 20);
  // 5 is halfway from 0 to 10, and halfway from 20 to 25 is 22.5, given as 22.
  EXPECT_EQ(GetRandomClampByRate(5, 0, 10, 20, 25), 22);
  EXPECT_EQ(GetRandomClampByRate(5, 5, 5, 20, 25), 25);
  EXPECT_EQ(GetRandomClampByRate(49, 0, 98, 0, 2), 1);
}

TEST_F(MathTest, ReadsNumbersToTheFirstDecimal) {
  EXPECT_TRUE(IsInteger(""));
  EXPECT_FALSE(IsInteger("-1"));
  // Only the first decimal decides: 3.09 has a 0 there and passes, -3.1 has a 1 and fails.
  EXPECT_TRUE(IsInterger_1Point0("3.09"));
  EXPECT_FALSE(IsInterger_1Point0("-3.1"));
  EXPECT_EQ(StringToInt_Chu10("-12.9"), -12);
  EXPECT_EQ(StringToInt_Chu10("1e308"), INT_MAX);
  EXPECT_FALSE(IsInterger_1Point0("x"));
  EXPECT_EQ(StringToInt_Chu10(""), 0);
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace kalvora::W::U_Math
