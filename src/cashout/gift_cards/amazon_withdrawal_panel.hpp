// The gift cards, which durians and watched videos unlock, and the player's durian count.
#pragma once

#include <vector>

#include "engine/base/callback.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class CoinItemButton;
class Text;
struct WithDrawalGoodsData;

namespace PopUpUI {

class AmazonWithdrawalPanel final : public PopUpOf<AmazonWithdrawalPanel> {
 public:
  static AmazonWithdrawalPanel* Show();
  // Closes the panel if it is open.
  static void SetClose();

  // The open panel's OnBuyRefresh; calling it does nothing while there is none.
  static Action m_OnBuyRefresh();

  // Shows the server manager's gift cards, on new cards.
  void RefreshUI();
  // The same on the cards that there are.
  void OnBuyRefresh();

  void OnClose() override;
  void OnOK();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void OnCreatItem();
  void DestroyAllItem();
  // Shows a card for each of the goods, as far as the cards go, and hides the rest.
  void itemOneable(const std::vector<WithDrawalGoodsData>& amzonGoods);

  Ref<Button> m_CloseButton;
  Ref<Text> amzonCountText;
  Ref<Node> cardParent;
  Ref<Node> emptyNote;
  std::vector<Ref<CoinItemButton>> m_itemcardButton;
};

}  // namespace PopUpUI
}  // namespace kalvora
