// Plane geometry. Angles are degrees and turn from the x axis towards the y axis.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalvora {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// Not clamped: eases that overshoot pass a t outside 0 to 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 size;

  static constexpr Rect Between(Vec2 a, Vec2 b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - low};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  constexpr Vec2 Max() const { return min + size; }
  constexpr Vec2 Center() const { return min + size / 2; }
  constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < Max().x && point.y >= min.y && point.y < Max().y;
  }

  // The smallest rectangle that holds this one and the point.
  constexpr Rect Including(Vec2 point) const {
    return Between({std::min(min.x, point.x), std::min(min.y, point.y)},
                   {std::max(Max().x, point.x), std::max(Max().y, point.y)});
  }

  // Empty when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
  }
};

// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// A map of the plane: where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + MapVector(point); }

  // The bounding box of the mapped rectangle.
  constexpr Rect MapBounds(const Rect& rect) const {
    return Rect::Between((*this)(rect.min), (*this)(rect.Max()))
        .Including((*this)({rect.min.x, rect.Max().y}))
        .Including((*this)({rect.Max().x, rect.min.y}));
  }

  // A map that flattens the plane has no inverse; its stand-in takes every point to zero.
  constexpr Affine Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
  }

  // First `inner`, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.MapVector(inner.xAxis), outer.MapVector(inner.yAxis), outer(inner.origin)};
  }
};

}  // namespace kalvora
