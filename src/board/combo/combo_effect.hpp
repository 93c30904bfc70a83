// The count that pops up at each further merge of a combo, on a burst that grows hotter with it.
#pragma once

#include "board/effects/effect.hpp"

namespace kalvora {

class ComboEffect final : public Effect {
 public:
  void Show(const EffectRequest& request, Action endAction) override;

 private:
  void Bind(Binder& binder) override;

  Ref<SpriteRenderer> timeImage;
  Ref<WorldText> timeText;
};

}  // namespace kalvora
