/*
 * Each star listens to its own toggle and, when that changes, sets the whole row; SetData has to
 * come before Start, which looks up the toggle by index.
 */
#include "rewards/rating/star_toggle_item.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/toggle.hpp"

namespace kalvora {

void StarToggleItem::SetData(int index, std::vector<Ref<Toggle>> stars, Animator* animation) {
  m_index = index;
  m_ToggleGroup = std::move(stars);
  m_Animatio = animation;
}

void StarToggleItem::SetStar() {
  if (m_Animatio->IsPlaying()) return;
  for (int index = 0; index < std::ssize(m_ToggleGroup); ++index) {
    // With `m_index` 2, stars 0 to 2 go on and the rest off. Notifying here would set off the
    // other stars' own SetStar.
    m_ToggleGroup[index]->SetOnWithoutNotify(index <= m_index);
  }
}

void StarToggleItem::Start() {
  m_ToggleGroup[m_index]->onValueChanged.Subscribe(this, &StarToggleItem::SetStar);
}

}  // namespace kalvora
