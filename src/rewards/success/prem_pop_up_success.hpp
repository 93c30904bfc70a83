// Shows a granted reward, lets its coins fly to the counter, asks for the new balance and closes
// itself.
#pragma once

#include "rewards/server/prem_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;
class UICurrencyCollect;

namespace PopUpUI {

class PremPopUPSuccess final : public PopUpOf<PremPopUPSuccess> {
 public:
  // For the popup manager. Null if it is already open.
  static PremPopUPSuccess* Show(PremData jsonData);

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  // The coins shown.
  int m_resultNumber() const { return m_jsonData.amount; }

  Routine showimage();
  void OnOK();
  void FlyCoins(int coins);

  PremData m_jsonData;
  Ref<Text> ResultNumber;
  Ref<Text> RPResultNumber;  // Only the cash style's view has one.
  Ref<Button> m_CliamButton;
  Ref<Node> m_iamButton;  // Where the coins fly to.
  Ref<UICurrencyCollect> uICurrencyCollect;
};

}  // namespace PopUpUI
}  // namespace kalvora
