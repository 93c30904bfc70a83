// Buttons that lead out of the game. A template puts one on any button's node.
#pragma once

#include "sdk/views/vantor_button.hpp"

namespace kalvora {

class PrivacyPolicyButton final : public Vantor::VantorButton {
  void OnClick() override;
};

// Opens the store's review page.
class FeedbackButton final : public Vantor::VantorButton {
  void OnClick() override;
};

class FollowUsButton final : public Vantor::VantorButton {
  void OnClick() override;
};

}  // namespace kalvora
