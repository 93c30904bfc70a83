#include "engine/animation/ease.hpp"

#include <cmath>
#include <numbers>

namespace kalvora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written as its "In" curve; the others are mirror images of it.
using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Three hops and half of a fourth, each twice as long and four times as high as the last.
float Bounce(float t) {
  float start = 0;
  float halfWidth = 0.5f / 11;
  for (; t > start + 2 * halfWidth; halfWidth *= 2) start += 2 * halfWidth;
  constexpr float kLastHalfWidth = 4.0f / 11;
  return (Quad(halfWidth) - Quad(t - start - halfWidth)) / Quad(kLastHalfWidth);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return Quad(time);
    case Ease::OutQuad:
      return Out(Quad, time);
    case Ease::OutCubic:
      return Out(Cubic, time);
    case Ease::InSine:
      return Sine(time);
    case Ease::OutSine:
      return Out(Sine, time);
    case Ease::InOutSine:
      return InOut(Sine, time);
    case Ease::InBack:
      return Back(time);
    case Ease::OutBack:
      return Out(Back, time);
    case Ease::OutElastic:
      return Out(Elastic, time);
    case Ease::OutBounce:
      return Out(Bounce, time);
  }
  return time;
}

}  // namespace kalvora
