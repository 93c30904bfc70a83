/*
 * Checks vector helpers: point lists and components as text, signed angles, rotation, rounding and
 * distance limits. Reading is strict where a text would be ambiguous and then gives nothing plus
 * one error. Results that pass through trigonometry are compared within a tolerance, the others
 * exactly.
 */
#include "core/util/u_vector.hpp"
#include "core/util/vector2_extensions.hpp"
#include "core/util/vector3_extensions.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

namespace V2 = Vector2Extensions;
namespace V3 = Vector3Extensions;
using VectorsTest = EngineTest;

constexpr float kTolerance = 1e-4f;

TEST_F(VectorsTest, PointListsAreStoredAsWholeNumbers) {
  // A minus sign parts the two components and & parts the points. Decimals are cut off, so 12.7 is
  // stored as 12 and does not come back.
  EXPECT_EQ(U_Vector::VectorS_to_String({{12.7f, 300.2f}, {5, 0}}), "12-300&5-0");
  EXPECT_EQ(U_Vector::String_to_VectorS("12-300&5-0"), (std::vector<Vec2>{{12, 300}, {5, 0}}));
  // Values beyond an int are clamped to its limit, and NaN is written as 0.
  EXPECT_EQ(U_Vector::Vector_to_String({1e20f, NAN}), "2147483647-0");
  EXPECT_EQ(U_Vector::VectorS_to_String({}), "");
  EXPECT_TRUE(U_Vector::String_to_VectorS("").empty());
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(VectorsTest, ReadsComponentsWithOrWithoutParentheses) {
  using namespace W::U_Str_Extren;
  EXPECT_EQ(ToVec3("(1.50, -2.25, 0.00)"), (Vec3{1.5f, -2.25f, 0}));
  // Blanks around a number are accepted, and whatever follows the needed components is ignored,
  // even if it is no number.
  EXPECT_EQ(ToVec2(" 1 ,2,junk"), (Vec2{1, 2}));
  EXPECT_EQ(ToQ("(1,2,3,4"), (Quaternion{1, 2, 3, 4}));
}

TEST_F(VectorsTest, AMalformedTextGivesOneErrorAndNothing) {
  // As the minus sign is the separator, -1-2 cannot be read as a negative number. One bad point
  // discards the good ones before it too.
  for (const char* text : {"5", "1-2&", "-1-2", "1-2&3-x", "1.5-2", "99999999999-1"}) {
    EXPECT_TRUE(U_Vector::String_to_VectorS(text).empty()) << text;
    // The exchange empties `errors`, so each text is judged by its own error alone.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << text;
  }
  for (const char* text : {"", "(1, 2)", "(1, , 3)", "(1, nan, 3)", "(1e99, 0, 0)"}) {
    EXPECT_FALSE(W::U_Str_Extren::ToVec3(text)) << text;
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << text;
  }
}

TEST_F(VectorsTest, AnglesRunFromTheTargetToTheVector) {
  EXPECT_NEAR(V2::TargetAngle({0, 3}, {2, 0}), 90, kTolerance);
  // From (1, 1) the target (2, 2) lies 45 degrees counterclockwise of the forward direction (1,
  // 0), so the way back from target to forward is -45.
  EXPECT_NEAR(V2::ForwardToTargetPositionAngle({1, 1}, {1, 0}, {2, 2}), -45, kTolerance);
  EXPECT_EQ(V2::TargetAngle({0, 0}, {-1, -1}), 0);
  // Heights are left out: the 7 and the 9 have no effect on the angle in the XZ plane.
  EXPECT_NEAR(V3::ForwardToTargetPositionXZAngle({1, 0, 0}, Vec3{0, 7, 1}, {2, 9, 0}), 90,
              kTolerance);
  EXPECT_NEAR(V3::ForwardToTargetPositionXZAngle({1, 0, 0}, Vec2{0, -1}, {2, 9, 0}), -90,
              kTolerance);
}

TEST_F(VectorsTest, RotatesAboutEachAxisAndInTheOrderZXY) {
  // The last case fixes the order. Z takes (1, 2, 3) to (-2, 1, 3), X to (-2, -3, 1) and Y to (1,
  // -3, 2); turning about X, then Y, then Z would give (3, 2, -1).
  const std::pair<Vec3, Vec3> cases[] = {{{90, 0, 0}, {1, -3, 2}},
                                         {{0, 90, 0}, {3, 2, -1}},
                                         {{0, 0, 90}, {-2, 1, 3}},
                                         {{90, 90, 90}, {1, -3, 2}}};
  for (const auto& [euler, expected] : cases) {
    EXPECT_TRUE(V3::NearCheck(V3::Rotate({1, 2, 3}, euler), expected, kTolerance))
        << euler.x << " " << euler.y << " " << euler.z;
  }
}

TEST_F(VectorsTest, ARandomTurnFillsItsRangeOnBothSides) {
  std::vector<float> angles;
  for (int i = 0; i < 200; ++i)
    angles.push_back(V2::TargetAngle(V2::RandomRotateDeg({0, 1}, 10), {0, 1}));
  // Both extremes must come within about one degree of the limit of 10. With evenly spread turns,
  // 200 draws miss that last degree on a side with a chance of 0.95^200, about 0.00004.
  EXPECT_NEAR(std::ranges::min(angles), -9.5f, 0.51f);
  EXPECT_NEAR(std::ranges::max(angles), 9.5f, 0.51f);
}

TEST_F(VectorsTest, TiesAndLimits) {
  // The second vector is added before rounding, and ties go to the even number: 1 + 0.5 becomes 2,
  // while 0.5 becomes 0.
  EXPECT_EQ(V3::Round({0.5f, 1, -0.5f}, {0, 0.5f, 0}), (Vec3{0, 2, 0}));
  // The two have equal length, and in a tie the second argument wins in both Min and Max.
  EXPECT_EQ(V3::Min(V3::upleft, V3::upright), V3::upright);
  EXPECT_EQ(V3::Max(V3::upleft, V3::upright), V3::upright);
  // Length decides, not the components: 3 is longer than the square root of 3.
  EXPECT_EQ(V3::Max({-3, 0, 0}, {1, 1, 1}), (Vec3{-3, 0, 0}));
  EXPECT_EQ(V3::FixIfNaN({NAN, 1, NAN}), (Vec3{0, 1, 0}));
  EXPECT_TRUE(V2::NearCheck({3, 4}, {}, 5));
  // The two numbers are the least and the greatest distance, both included. The distance here is
  // 5, so 5 to 5 holds and 6 to 7 does not.
  EXPECT_TRUE(V3::NearCheck({0, 3, 4}, {}, 5, 5));
  EXPECT_FALSE(V3::NearCheck({0, 3, 4}, {}, 6, 7));
  EXPECT_TRUE(V3::NearCheckY({9, 3, 9}, {}, 3));
  EXPECT_FALSE(V3::NearCheckZ({0, 0, 4}, {}, 3));
}

}  // namespace
}  // namespace kalvora
