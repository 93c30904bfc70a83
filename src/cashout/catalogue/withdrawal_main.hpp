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

class Button;
class CoinItemButton;
class PanelPix;
class ScrollView;
class Slider;
class Text;
class Toggle;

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
  void Bind(Binder& binder) override;
  void OnCreate() override;

  void TakeGoodsReply();
  void TogFirst(bool isOn) { ChooseChannel(0, isOn); }
  void TogSecond(bool isOn) { ChooseChannel(1, isOn); }
  void ChooseChannel(int index, bool isOn);
  std::span<const WithDrawalGoodsData> CurSelectedGoods() const;
  void ShowChannels();
  void ShowStanding();
  void ShowGiftCardGauge();
  void SetNewUI();

  void OnCreatitem();
  void DestroyAllItem();
  void itemOneable();
  CoinItemButton& CardAt(std::size_t index);
  Routine ShowTutorial(Ref<Node> pos);

  Ref<Button> m_CloseButton;
  Ref<Button> m_historyButton;
  Ref<Node> m_tutorial_History;

  // The balance, headed by the coins or, in the cash style, by their worth.
  Ref<Node> m_Coinimage;
  Ref<Text> DesText;
  Ref<Text> DesSmallText;
  Ref<Node> m_RPimage;
  Ref<Text> RPDesText;
  Ref<Text> RPDesSmallText;
  Ref<Text> DesAmazonText;

  Ref<Toggle> togFirst;
  Ref<Text> textFirst;
  Ref<Toggle> togSecond;
  Ref<Text> textSecond;

  Ref<ScrollView> list;
  Ref<Node> cardParent;
  Ref<Node> AmazonBG;  // Stands in for the cards while they are awaited.
  Ref<Node> noGoods;
  Ref<Node> m_tutorial;

  Ref<PanelPix> aniPixButton;
  Ref<Button> amzoneClickBtn;
  Ref<Text> amazonCountText;
  Ref<Slider> amazonSlider;

  std::vector<Ref<CoinItemButton>> m_itemButton;
  Timer timerCreateNewItem;
  RoutineHandle showingTutorial_;
  int indexFactory_ = 0;
};

}  // namespace PopUpUI
}  // namespace kalvora
