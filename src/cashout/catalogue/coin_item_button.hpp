// The card of one goods item, in the catalogue or among the gift cards. It shows what the goods ask
// for and how near the player is, and a tap leads on to the cash-out or says what is missing.
#pragma once

#include <string>

#include "cashout/server/withdrawal_data.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {

class Button;
class Slider;
class Text;

// Hours, minutes and seconds of at least two digits each: 3725 gives "01:02:05".
std::string CountdownText(int seconds);

class CoinItemButton final : public Component {
 public:
  // A row for a list, 208 high and about 812 wide.
  static constexpr char kView[] = "WithdrawalPanel/CoinItem";

  // The kind is draw_cash or draw_gift_card; a gift card shows neither limit nor days.
  // A countdown starts when the card is next activated.
  void SetData(const WithDrawalGoodsData& goodsdata, WithDrawGoodsType withgoodsType);
  // A tap on the card puts that hand away.
  void SetHideTutorial(Node* tutorial) { tutorial_ = tutorial; }

  // The tap.
  void GetTaskShow();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnEnable() override;

  bool IsGiftCard() const { return m_withgoodsType == WithDrawGoodsType::draw_gift_card; }
  bool HasCountdown() const { return m_goodsdata.countdown > 0; }
  bool HasRunOut() const { return HasCountdown() && counttime < 1; }

  void SetInfoValue();
  void ShowState();
  Routine SetCountText();

  void QueryGoodsAgain();
  void TakeGiftCard();
  void TakeCash();

  Ref<Button> m_Button;
  Ref<Text> DesText;

  // What the goods ask for.
  Ref<Node> goCash;
  Ref<Text> CoinDesText1;
  Ref<Node> goMaxFruit;
  Ref<Text> valueMaxFruit;
  Ref<Node> goVideos;
  Ref<Text> valueVideos;
  Ref<Node> goDaysRequired;
  Ref<Text> valueDaysRequired;
  Ref<Node> goCountDown;
  Ref<Text> valueCountDown;
  Ref<Node> goInfo;
  Ref<Text> valueInfoTimes;

  // One of the three is shown.
  Ref<Node> whenReady;
  Ref<Node> whenLocked;
  Ref<Node> whenOver;
  Ref<Slider> progress;
  Ref<Text> valueProgress;

  Ref<Node> tutorial_;
  WithDrawalGoodsData m_goodsdata;
  WithDrawGoodsType m_withgoodsType = WithDrawGoodsType::draw_cash;
  int counttime = -1;  // Seconds left on the countdown.
};

}  // namespace kalvora
