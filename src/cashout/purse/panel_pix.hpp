// The purse's button in the catalogue: a drawer that slides out of the screen's left edge and can
// be tucked away again.
#pragma once

#include "engine/scene/node.hpp"

namespace kalvora {

class Button;
struct WithdrawalData;

class PanelPix final : public Component {
 public:
  // Shows the drawer if the reply offers a purse and the operator has switched it on.
  void UpdateState(const WithdrawalData& data);

  void ShowWithdrawalPIX();
  // Slides the drawer the other way.
  void ShowAni();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void SetAni_Show();
  void SetAni_Hide();
  void ShowHandle();

  Ref<Button> m_PixButton;      // The handle.
  Ref<Button> m_PixShowButton;  // Opens the purse.
  Ref<Node> m_openPix;          // The handle's picture while the drawer is out,
  Ref<Node> m_closePix;         // and while it is tucked away.
};

}  // namespace kalvora
