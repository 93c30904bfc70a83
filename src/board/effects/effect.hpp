// A short-lived sight on the board. It comes from the EffectManager's pool and says when its time
// is up; all that it looks like is its template's doing.
//
// Attribute: m_effectParticles, the particle systems of a merge's splash, which start white.
#pragma once

#include <array>
#include <vector>

#include "core/fruit_series_type.hpp"
#include "engine/base/callback.hpp"
#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class ParticleSystem;
class SpriteRenderer;
class WorldText;

// The names are the endings of the templates' names.
enum class EffectType { OldCompound, Score, Compound, Circle, Combo, Foot };
constexpr auto EnumNames(EffectType) {
  return std::array{"OldCompound", "Score", "Compound", "Circle", "Combo", "Foot"};
}

struct EffectRequest {
  EffectType type;
  Vec2 position;
  Vec2 to{};      // Where a footprint runs.
  int value = 0;  // The number to show.
  FruitSeriesType fruitSeriesType = FruitSeriesType::SUM_COUNT;
  Color color = kWhite;
};

class Effect : public Component {
 public:
  virtual void Show(const EffectRequest& request, Action endAction);

  EffectType effectType = EffectType::OldCompound;  // Set by the pool.

 protected:
  void Bind(Binder& binder) override;

 private:
  // Null if the template has none.
  SpriteRenderer* SpriteView() const;
  WorldText* worldText() const;

  void EffectColorAndScale(FruitSeriesType kind);
  Routine WaitingForRecycling(float seconds, Action endAction);
  Routine EffectAnimation(Color color, Action endAction);

  std::vector<Ref<ParticleSystem>> m_effectParticles;
};

}  // namespace kalvora
