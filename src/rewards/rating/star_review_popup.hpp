// Asks for one to five stars after a cash-out. Five lead on to the store's own review dialog. It
// remembers how and when it was left, so that the player is not asked again too soon.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Animator;
class Button;
class Toggle;

namespace PopUpUI {

class StarReviewPopup final : public PopUpOf<StarReviewPopup> {
 public:
  static StarReviewPopup* Show();

  // Whether the player has ever confirmed a rating.
  static bool IsAnswered();
  // In unix seconds; 0 if it has never been open.
  static std::int64_t LastClosedAt();

  void OnClose() override;
  void OnOK();

 private:
  // The values are reported to the host.
  enum class Outcome { none, fiveStars, fewerStars, closed };

  void Bind(Binder& binder) override;
  void OnCreate() override;

  void ReportOutcome(Outcome outcome);

  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;
  Ref<Animator> m_Animatio;
  std::vector<Ref<Toggle>> m_ToggleGroup;  // The stars, from the left.

  Outcome starType = Outcome::none;
};

}  // namespace PopUpUI
}  // namespace kalvora
