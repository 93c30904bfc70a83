// The reward popup's note of the bonus, or of the time until there is one.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class RewardItem;
class Text;

class AdditionPanel final : public Component {
 public:
  // Hides the panel if the offer has neither.
  void SetAddtionText(const RewardItem& reward);

 private:
  void Bind(Binder& binder) override;

  Ref<Text> caption;
  Ref<Text> textValue;
};

}  // namespace kalvora
