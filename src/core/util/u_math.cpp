/*
 * Rounds numbers to steps, draws distinct integers, maps values between ranges and reads numbers
 * from texts. The two readers of decimals share ReadTenths, which keeps one decimal inside an
 * integer, so that % 10 and / 10 can part it from the whole.
 */
#include "core/util/u_math.hpp"

#include <unordered_set>

#include "core/util/random_between.hpp"
#include "core/util/u_string.hpp"
#include "core/util/vector2_extensions.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"

namespace kalvora::W::U_Math {
namespace {

constexpr float kFullTurnDegrees = 360;

// In the default rounding mode 25 in steps of 10 gives 20 and 35 gives 40; max lifts 0 and
// negative results to the step.
int RoundToStep(double value, int step) {
  return std::max(SaturatingCast<int>(std::nearbyint(value / step) * step), step);
}

std::optional<std::int64_t> ReadTenths(std::string_view text) {
  if (const auto number = ParseNumber<double>(text))
    return SaturatingCast<std::int64_t>(*number * 10);
  Log::Error("Not a number: {}", text);
  return std::nullopt;
}

}  // namespace

int Get2(double value) { return RoundToStep(value, 2); }
int Get10(double value) { return RoundToStep(value, 10); }
int Get100(double value) { return RoundToStep(value, 100); }
int Get200(double value) { return RoundToStep(value, 200); }
int Get500(double value) { return RoundToStep(value, 500); }

std::vector<int> GetRandomIntList(int start, int end, int count) {
  // Counts in 64 bits, as the span of two ints can overflow an int. Without this test a count
  // above the span would keep the loop below drawing forever.
  if (count < 0 || count > std::int64_t{end} - start + 1) {
    Log::Error("Cannot draw {} different numbers from {} to {}", count, start, end);
    return {};
  }
  std::vector<int> drawn;
  std::unordered_set<int> seen;
  while (std::ssize(drawn) < count) {
    const auto number = static_cast<int>(RandomBetween(start, end));
    if (seen.insert(number).second) drawn.push_back(number);
  }
  return drawn;
}

float Vector2ToEulerY(Vec2 v) {
  // fmod keeps the sign of its first operand, so the added turn is what brings -90 to 270.
  return std::fmod(Vector2Extensions::TargetAngle(v, {1, 0}) + kFullTurnDegrees, kFullTurnDegrees);
}

float GetRatio(float target, float min, float max) {
  if (min > max) {
    Log::Warning("输入的大数反而小于小数!");
    return 0;
  }
  return Clamp01((target - min) / (max - min));
}

int GetRandomClampByRate(double value, double minLimit, double maxLimit, int minValue,
                         int maxValue) {
  // Equal limits end in one of these two tests and do not reach the division. With limits 0 and 10
  // and values 100 and 200, 5 gives 100 + 100 * 5 / 10 = 150.
  if (value >= maxLimit) return maxValue;
  if (value <= minLimit) return minValue;
  // Dividing last keeps a whole result from falling just below itself.
  const double span = static_cast<double>(maxValue) - minValue;
  return SaturatingCast<int>(minValue + span * (value - minLimit) / (maxLimit - minLimit));
}

bool IsInteger(std::string_view text) { return text.empty() || U_String::Is数字(text); }

// "3.05" becomes 30 tenths and passes, "3.5" becomes 35 and does not.
bool IsInterger_1Point0(std::string_view text) {
  const auto tenths = ReadTenths(text);
  return tenths && *tenths % 10 == 0;
}

int StringToInt_Chu10(std::string_view text) {
  return SaturatingCast<int>(static_cast<double>(ReadTenths(text).value_or(0) / 10));
}

}  // namespace kalvora::W::U_Math
