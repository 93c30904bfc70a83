// Operations on vectors of three components. Each gives a new vector.
#pragma once

#include "core/util/vec3.hpp"
#include "engine/base/math.hpp"

namespace kalvora::Vector3Extensions {

constexpr float kDiagonal = 0.8509035f;
constexpr Vec3 upright{kDiagonal, kDiagonal, 0};
constexpr Vec3 upleft{-kDiagonal, kDiagonal, 0};
constexpr Vec3 downright{kDiagonal, -kDiagonal, 0};
constexpr Vec3 downleft{-kDiagonal, -kDiagonal, 0};

constexpr Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
constexpr Vec2 ToVector2XZ(Vec3 v) { return {v.x, v.z}; }

constexpr Vec3 SetX(Vec3 v, float f) { return {f, v.y, v.z}; }
constexpr Vec3 SetY(Vec3 v, float f) { return {v.x, f, v.z}; }
constexpr Vec3 SetZ(Vec3 v, float f) { return {v.x, v.y, f}; }
constexpr Vec3 AddX(Vec3 v, float f) { return SetX(v, v.x + f); }
constexpr Vec3 AddY(Vec3 v, float f) { return SetY(v, v.y + f); }
constexpr Vec3 AddZ(Vec3 v, float f) { return SetZ(v, v.z + f); }
constexpr Vec3 MulX(Vec3 v, float f) { return SetX(v, v.x * f); }
constexpr Vec3 MulY(Vec3 v, float f) { return SetY(v, v.y * f); }
constexpr Vec3 MulZ(Vec3 v, float f) { return SetZ(v, v.z * f); }
constexpr Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 Div(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vec3 Center(Vec3 a, Vec3 b) { return Lerp(a, b, 0.5f); }

constexpr float MagnitudeNotSqrt(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// The shorter or the longer one; `b` on a tie.
constexpr Vec3 Min(Vec3 a, Vec3 b) { return MagnitudeNotSqrt(a) < MagnitudeNotSqrt(b) ? a : b; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return MagnitudeNotSqrt(a) > MagnitudeNotSqrt(b) ? a : b; }

// Whether the distance lies within the limits, which are included.
constexpr bool NearCheck(Vec3 a, Vec3 b, float min, float max) {
  const float squared = MagnitudeNotSqrt(a - b);
  return min * min <= squared && squared <= max * max;
}
constexpr bool NearCheck(Vec3 a, Vec3 b, float max) { return NearCheck(a, b, 0, max); }
constexpr bool NearCheckX(Vec3 a, Vec3 b, float max) { return NearCheck({a.x}, {b.x}, max); }
constexpr bool NearCheckY(Vec3 a, Vec3 b, float max) { return NearCheck({a.y}, {b.y}, max); }
constexpr bool NearCheckZ(Vec3 a, Vec3 b, float max) { return NearCheck({a.z}, {b.z}, max); }

// Components that are no number become 0.
Vec3 FixIfNaN(Vec3 v);
// The sum with whole components; halves go to the even neighbour.
Vec3 Round(Vec3 a, Vec3 b);

Vec3 RotateXRad(Vec3 v, float angle);
Vec3 RotateYRad(Vec3 v, float angle);
Vec3 RotateZRad(Vec3 v, float angle);
Vec3 RotateXDeg(Vec3 v, float angle);
Vec3 RotateYDeg(Vec3 v, float angle);
Vec3 RotateZDeg(Vec3 v, float angle);
// About z, then x, then y, in degrees.
Vec3 Rotate(Vec3 v, Vec3 euler);

// The signed degrees in the XZ plane from a vector, or from the way to a target, to `forward`.
float ForwardToVectorXZAngle(Vec3 forward, Vec3 vector);
float ForwardToTargetPositionXZAngle(Vec3 position, Vec3 forward, Vec3 targetPosition);
float ForwardToTargetPositionXZAngle(Vec3 position, Vec2 forward, Vec3 targetPosition);

}  // namespace kalvora::Vector3Extensions
