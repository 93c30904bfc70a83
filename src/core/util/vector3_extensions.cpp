/*
 * Builds the three-dimensional operations on those of the plane. A rotation about an axis leaves
 * that component alone and turns the other two as a Vec2, and the XZ angles drop the height before
 * they compare directions.
 */
#include "core/util/vector3_extensions.hpp"

#include "core/util/vector2_extensions.hpp"

namespace kalvora::Vector3Extensions {

using Vector2Extensions::RotateRad;
using Vector2Extensions::TargetAngle;

Vec3 FixIfNaN(Vec3 v) {
  const auto fixed = [](float component) { return std::isnan(component) ? 0 : component; };
  return {fixed(v.x), fixed(v.y), fixed(v.z)};
}

Vec3 Round(Vec3 a, Vec3 b) {
  const Vec3 sum = a + b;
  return {std::nearbyint(sum.x), std::nearbyint(sum.y), std::nearbyint(sum.z)};
}

Vec3 RotateXRad(Vec3 v, float angle) {
  const auto [y, z] = RotateRad({v.y, v.z}, angle);
  return {v.x, y, z};
}

Vec3 RotateYRad(Vec3 v, float angle) {
  // The order z, x makes a positive angle turn z towards x: (0, 0, 1) by 90 degrees becomes (1, 0,
  // 0).
  const auto [z, x] = RotateRad({v.z, v.x}, angle);
  return {x, v.y, z};
}

Vec3 RotateZRad(Vec3 v, float angle) {
  const auto [x, y] = RotateRad({v.x, v.y}, angle);
  return {x, y, v.z};
}

Vec3 RotateXDeg(Vec3 v, float angle) { return RotateXRad(v, angle * kRadiansPerDegree); }
Vec3 RotateYDeg(Vec3 v, float angle) { return RotateYRad(v, angle * kRadiansPerDegree); }
Vec3 RotateZDeg(Vec3 v, float angle) { return RotateZRad(v, angle * kRadiansPerDegree); }

Vec3 Rotate(Vec3 v, Vec3 euler) {
  // The innermost call acts first, and the order matters: (1, 0, 0) with euler (90, 0, 90) goes to
  // (0, 1, 0) and then (0, 0, 1).
  return RotateYDeg(RotateXDeg(RotateZDeg(v, euler.z), euler.x), euler.y);
}

float ForwardToVectorXZAngle(Vec3 forward, Vec3 vector) {
  return TargetAngle(ToVector2XZ(forward), ToVector2XZ(vector));
}

float ForwardToTargetPositionXZAngle(Vec3 position, Vec3 forward, Vec3 targetPosition) {
  return ForwardToVectorXZAngle(forward, targetPosition - position);
}

float ForwardToTargetPositionXZAngle(Vec3 position, Vec2 forward, Vec3 targetPosition) {
  return TargetAngle(forward, ToVector2XZ(targetPosition - position));
}

}  // namespace kalvora::Vector3Extensions
