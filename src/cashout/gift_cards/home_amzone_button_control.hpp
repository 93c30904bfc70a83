// The gift-card button of the main screen. It asks for the goods so that the reply opens the gift
// cards, and is there only while the cash economy is on.
#pragma once

#include "engine/scene/component.hpp"

namespace kalvora {

class Button;

class HomeAmzoneButtonControl final : public Component {
 public:
  void OnAmazonButtonClick();
  void OnSwitchEarn(bool value);

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Button> btn;
};

}  // namespace kalvora
