// The card inside the reward popup that shows the coins against the price of the next cash-out.
// Its view is WithdrawalPanel/ProgressCard.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class Slider;
class Text;
struct UseInfo;

class WithdrawalProgressCard final : public Component {
 public:
  // Shows the last user info. Once it has hidden the card, nothing shows that again.
  void UpdateWithdrawProgressCard();

 private:
  void Bind(Binder& binder) override;

  void SetValue(const UseInfo& userInfo);
  void UpdateDescribeText(const UseInfo& userInfo);

  Ref<Text> m_DescribeText;
  Ref<Text> m_ProgressText;
  Ref<Slider> m_ProgressSlider;
  Ref<Text> m_CardText;
};

}  // namespace kalvora
