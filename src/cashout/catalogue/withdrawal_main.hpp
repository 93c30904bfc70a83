// The catalogue: the player's balance, the first two payment channels and the goods of the chosen
// one, with ways to the history, the gift cards and the PIX purse. A hand points at the first goods
// that the player can take.
#pragma once

#include <span>
#include <vector>

#include "cashout/server/withdrawal_data.hpp"
#include "engine/base/callback.hpp"
#include "engine/time/timer.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class CoinItemButton;

namespace PopUpUI {

class WithdrawalMain final : public PopUpOf<WithdrawalMain> {
 public:
  static WithdrawalMain* Show();

  // The goods reply that the catalogue last showed. It outlasts the popup, for the forms.
  static WithdrawalData& m_jsonData();
  // The open catalogue's OnBuyRefresh; calling it does nothing while there is none.
  static Action& m_OnBuyRefresh();

  // Shows the server manager's goods reply, on new cards.
  void RefreshUI();
  // The same on the cards that there are, and at once.
  void OnBuyRefresh();

  void GetHistory();
  void AmazoneClick();
  void HideTutorial();
  // Points a hand at the history button until that is tapped.
  void ShowHistoryTutorial();

  void OnClose() override;
  void OnOK();

  // The chosen channel.
  int indexFactory() const { return indexFactory_; }

 private:
  int indexFactory_ = 0;
};

}  // namespace PopUpUI
}  // namespace kalvora
