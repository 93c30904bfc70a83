/*
 * Adds the combo's count and picture to the ordinary effect, taking both from the request's value.
 */
#include "board/combo/combo_effect.hpp"

#include "board/combo/combo_manager.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/templates/binder.hpp"
#include "engine/text/world_text.hpp"

namespace kalvora {

void ComboEffect::Bind(Binder& binder) {
  Effect::Bind(binder);
  binder.Link("timeImage", timeImage);
  binder.Link("timeText", timeText);
}

void ComboEffect::Show(const EffectRequest& request, Action endAction) {
  Effect::Show(request, std::move(endAction));
  timeText->SetText("×" + std::to_string(request.value));
  // Without a ComboManager the picture keeps its previous sprite; the count, such as "×3", is set
  // either way.
  if (const ComboManager* combos = ComboManager::Ins()) {
    timeImage->sprite = combos->GetTimeSprite(request.value);
  }
}

}  // namespace kalvora
