// Asks the player, once in the life of the installation, to review the game in the store.
#pragma once

#include "engine/base/callback.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Button;

class ReviewView final : public Component {
 public:
  // Does nothing, and never calls back, if the player has been asked before.
  static void Show(Action closeCallback);

  void OnGoReivew();
  void OnCancel();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Button> reviewButton;
  Ref<Button> cancelButton;
  Action closeCallback_;
};

}  // namespace kalvora
