// The cash-out button of the main screen. It shows the balance, as coins or in the cash style as
// their worth, counts it up when it changes, and opens the catalogue. A hint points at it when the
// first cash-out has come within reach.
#pragma once

#include "engine/scene/node.hpp"
#include "engine/time/timer.hpp"

namespace kalvora {

class Button;
class CanvasGroup;
class CountingNumber;
class Text;

class GetMoneyButtonContrl final : public Component {
 public:
  void GetMoneyButtonOnClick();

 private:
  void Bind(Binder& binder) override;
  void Start() override;

  void UpdateUI_NewOrOld();
  void LoadFinshOnChanged(int value);
  void OnValueChanged_Coin();
  void OnValueChanged_Rp();
  void OnValueChanged_FirstAchievement(bool value);
  void OnSwitchEarn(bool value);
  void CountCashUp();
  void PlayAni_AddMoney(int coins);

  Ref<Button> btn;
  Ref<Node> firstAchievementGuide;
  Ref<Node> goCoin;
  Ref<Text> textCoin;
  Ref<Node> goMoney;
  Ref<Text> textMoney;
  Ref<CountingNumber> countingNumber;
  Ref<CanvasGroup> canvasGroupAddMoney;  // The gain that floats below the cash.
  Ref<Text> aniText;

  // The coins and the cash last shown.
  int coinN = 0;
  double PRN = 0;
  Timer timer_PrUpdate;
};

}  // namespace kalvora
