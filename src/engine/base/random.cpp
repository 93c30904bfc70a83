#include "engine/base/random.hpp"

#include "engine/base/app_state.hpp"

namespace kalvora {

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Value() {
  constexpr int kMantissaBits = 24;
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

Vec2 RandomSource::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.SquaredLength() <= 1) return point;
  }
}

std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

RandomSource& Random() { return AppState<RandomSource>(); }

}  // namespace kalvora
