// One star of the rating prompt. Pressing it leaves exactly the stars up to it lit.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace kalvora {

class Animator;
class Toggle;

class StarToggleItem final : public Component {
 public:
  // `index` is this star's place among `stars`. Presses do not count while `animation` plays.
  void SetData(int index, std::vector<Ref<Toggle>> stars, Animator* animation);
  void SetStar();

 private:
  void Start() override;

  int m_index = 0;
  std::vector<Ref<Toggle>> m_ToggleGroup;
  Ref<Animator> m_Animatio;
};

}  // namespace kalvora
