// The server's answer to a submitted cash-out, good or bad, in the server's own words. When it
// closes, what follows a cash-out begins: the hint at the history, the rebate and the rating.
#pragma once

#include "cashout/server/withdraw_result.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class Text;

namespace PopUpUI {

class WithdrawalSuccess final : public PopUpOf<WithdrawalSuccess> {
 public:
  static WithdrawalSuccess* Show();

  void OnClose() override;
  // Closes, and refreshes the cards of the catalogue and of the gift cards.
  void OnOK();

  // Decides whether to ask for a rating now.
  static void PopUPStar();

 private:
  static constexpr char path[] = "WithdrawalPanel/WithdrawalSuccess";

  void Bind(Binder& binder) override;
  void OnCreate() override;

  void OfferRebate() const;

  Ref<Text> DesText;
  Ref<Button> m_CloseButton;
  Ref<Button> m_CliamButton;

  WithdrawResult m_jsonData;
};

}  // namespace PopUpUI
}  // namespace kalvora
