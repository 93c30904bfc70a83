// Operations on vectors of the plane. Each gives a new vector; angles turn from x towards y.
#pragma once

#include "core/util/vec3.hpp"
#include "engine/base/math.hpp"
#include "engine/base/random.hpp"

namespace kalvora::Vector2Extensions {

constexpr Vec3 ToVector3XZ(Vec2 v) { return {v.x, 0, v.y}; }

constexpr Vec2 SetX(Vec2 v, float f) { return {f, v.y}; }
constexpr Vec2 SetY(Vec2 v, float f) { return {v.x, f}; }
constexpr Vec2 AddX(Vec2 v, float f) { return {v.x + f, v.y}; }
constexpr Vec2 AddY(Vec2 v, float f) { return {v.x, v.y + f}; }
constexpr Vec2 Add(Vec2 v, float f) { return v + Vec2{f, f}; }
constexpr Vec2 Mul(Vec2 a, Vec2 b) { return a * b; }
constexpr Vec2 Div(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr float MagnitudeNotSqrt(Vec2 v) { return v.SquaredLength(); }
constexpr bool NearCheck(Vec2 a, Vec2 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }

inline Vec2 RotateRad(Vec2 v, float angle) {
  return v * std::cos(angle) + Vec2{-v.y, v.x} * std::sin(angle);
}

inline Vec2 RotateDeg(Vec2 v, float angle) { return RotateRad(v, angle * kRadiansPerDegree); }

// By up to `range` either way.
inline Vec2 RandomRotateRad(Vec2 v, float range) {
  return RotateRad(v, Random().Range(-range, range));
}

inline Vec2 RandomRotateDeg(Vec2 v, float range) {
  return RandomRotateRad(v, range * kRadiansPerDegree);
}

// The signed degrees from the direction of `target` to that of `v`; 0 if either has none.
inline float TargetAngle(Vec2 v, Vec2 target) {
  if (v == Vec2{} || target == Vec2{}) return 0;
  return std::atan2(Cross(target, v), Dot(target, v)) / kRadiansPerDegree;
}

inline float ForwardToTargetPositionAngle(Vec2 position, Vec2 forward, Vec2 targetPosition) {
  return TargetAngle(forward, targetPosition - position);
}

}  // namespace kalvora::Vector2Extensions
