// The reward popup, where the player turns an offer into coins: by collecting it, by watching a
// video for it, or by watching one to double it. It stays open along a chain of offers, each of
// which refreshes it. Sources open it through RewardItem::ShowVideoPop.
//
// Each of its jobs has a source file in video_pop_up/, named in the headings below.
#pragma once

#include <memory>
#include <string>

#include "engine/time/timer.hpp"
#include "rewards/offers/reward_item.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class AdditionPanel;
class Button;
class CanvasGroup;
class CountingNumber;
class CptContentSizeFitterWithImage;
class Image;
class Sprite;
class Text;

namespace PopUpUI {

class VideoPopUP final : public PopUpOf<VideoPopUP> {
 public:
  // lifecycle.cpp

  // For the popup manager. Null while the cash economy is hidden.
  static VideoPopUP* Show(std::shared_ptr<const RewardItem> rewardItem);
  // Closes the popup if it is open.
  static void SetClose();

  void OnClose() override;

 private:
  void Bind(Binder& binder) override;

  // view.cpp

  void RefreshUI();
  void ScheduleLateParts();
  void SetValue_MoneyAndCoin();
  void ShowGift();
  void ShowTexts();
  void PlayBoxFly();

  // answers.cpp

  void OnOk();
  void OnOk_Collect();
  void OnOk_Ad();
  void OnOk_Double();
  void OnNoThanks();
  void OnClose_Collect();
  void OnClose_Ad();
  void OnClose_Double();

  // video.cpp

  // `adPosition` is followed by the name of the offer's source.
  void PlayVideo(std::string adPosition);
  void LoadAd_Start();
  void LoadAd_Failed();
  void CloseAdLoadToast();

  std::shared_ptr<const RewardItem> reward;
  bool isNewPage = true;  // Until the first offer has been shown.
  Timer tiemr_ShowCoin2Money;
  Timer tiemr_ShowClose;
  Timer timer_LoadAd;

  Ref<Button> btnOK;
  Ref<CptContentSizeFitterWithImage> cptTextOfOkBtn;
  Ref<Node> tipsX2OnBtnDouble;
  Ref<Node> m_loadToast;
  Ref<Button> btnClose;
  Ref<Text> textOfCloseBtn;

  Ref<Text> tipsMax;  // The title.
  Ref<Node> imgMax;
  Ref<CptContentSizeFitterWithImage> cptTextCoin;
  Ref<CptContentSizeFitterWithImage> cptTextMoney;
  Ref<CountingNumber> countingNumber;   // Of the cash.
  Ref<CountingNumber> countingNumber2;  // Of the coins.
  Ref<Text> textCoinToMoney;

  // These keep the place of a part that appears late, so that the card does not jump.
  Ref<Node> coinToMoneyRoom;
  Ref<Node> closeRoom;

  Ref<Image> imgGiftIcon;
  Ref<Image> imgLetter;
  Ref<Node> goGiftBottom;
  const Sprite* spriteLetter_Open = nullptr;
  const Sprite* spriteLetter_Close = nullptr;
  const Sprite* spriteGift_OpenBox = nullptr;
  const Sprite* spriteGift_CloseBox = nullptr;

  Ref<AdditionPanel> additionPanel;
  Ref<Node> withdrawProgressCard;

  Ref<CanvasGroup> compoundFlyBox;
  Ref<CanvasGroup> canvasGroupMain;
  Ref<CanvasGroup> canvasGroupBg;
};

}  // namespace PopUpUI
}  // namespace kalvora
