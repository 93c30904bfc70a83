// Invites the player to the maker's home page.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class Button;

class FollowUsView final : public Component {
 public:
  static void Show();

  void OpenVantorURL();
  void OnOK();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Button> visitButton;
  Ref<Button> okButton;
};

}  // namespace kalvora
