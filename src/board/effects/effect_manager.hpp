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
  struct Pool {
    const Template* source = nullptr;
    std::deque<Ref<Effect>> idle;
  };

  static Effect* GetEffect(Pool& pool);

  std::array<Pool, EnumNames(EffectType{}).size()> m_Pools;
};

}  // namespace kalvora
