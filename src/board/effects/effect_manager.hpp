// Shows the board's effects. It keeps a pool for each type, and makes a new effect only when none
// of that type is idle.
#pragma once

#include <array>
#include <deque>

#include "board/effects/effect.hpp"

namespace kalvora {

struct Template;

class EffectManager final : public Object {
 public:
  void Init();
  void Destroy();

  void ShowEffect(const EffectRequest& request);

 private:
  static constexpr std::size_t kTypeCount = EnumNames(EffectType{}).size();

  Effect* GetEffect(EffectType type);
  void OnEffectShowEndAction(Effect& effect);

  // Both by type.
  std::array<const Template*, kTypeCount> m_EffectTemplateList{};
  std::array<std::deque<Ref<Effect>>, kTypeCount> m_IdleEffectQueueDic;
};

}  // namespace kalvora
