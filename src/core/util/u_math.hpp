// Rounding, ratios, and numbers in texts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kalvora::W::U_Math {

// The nearest multiple of the step, but at least the step. Halves go to the even multiple.
int Get2(double value);
int Get10(double value);
int Get100(double value);
int Get200(double value);
int Get500(double value);

// `count` different numbers from `start` to `end`, both included. If there are not that many: an
// error line and none.
std::vector<int> GetRandomIntList(int start, int end, int count);

// The direction in degrees from the x axis towards the y axis, from 0 to below 360.
float Vector2ToEulerY(Vec2 v);

// How far `target` is on the way from `min` to `max`, from 0 to 1.
float GetRatio(float target, float min, float max);

// Maps the range of the limits onto the range of the values. Nothing about it is random.
int GetRandomClampByRate(double value, double minLimit, double maxLimit, int minValue,
                         int maxValue);

// Only digits; the empty text counts.
bool IsInteger(std::string_view text);
// Whether the number's first decimal is 0. A text that is no number gives an error line and false.
bool IsInterger_1Point0(std::string_view text);
// The number without its decimals, or an error line and 0.
int StringToInt_Chu10(std::string_view text);

}  // namespace kalvora::W::U_Math
