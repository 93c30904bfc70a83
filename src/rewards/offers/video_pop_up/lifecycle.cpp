/*
 * Opens, refreshes and closes the reward popup and binds its parts. Show reuses the popup if it is
 * already open, so a chain of offers runs through one instance whose reward is replaced each time.
 * OnClose tidies up the ads and finally tells the offer's source, which can then restart its
 * timers.
 */
#include "core/game_data_manager.hpp"
#include "core/json_helper.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/bonus/addition_panel.hpp"
#include "rewards/offers/newer_gift_mgr.hpp"
#include "rewards/offers/offer_sources.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "ui/widgets/counting_number.hpp"
#include "ui/widgets/cpt_content_size_fitter_with_image.hpp"

namespace kalvora::PopUpUI {

VideoPopUP* VideoPopUP::Show(std::shared_ptr<const RewardItem> rewardItem) {
  // With the switch off nothing opens and the result is null, as it is for a null offer. A popup
  // that is already open stays with its old offer.
  if (!GameDataManager::Instance().OnlineEarningSwitch.value()) {
    Log::Info("网赚关闭了，不再弹出 VideoPopUP");
    return nullptr;
  }
  if (!rewardItem) return nullptr;

  VideoPopUP* popup = instance();
  // The clicks are subscribed only at the first opening. Doing so for each offer of a chain would
  // add the handlers again to the same buttons.
  if (!popup) {
    popup = Open("CoinRewardPanel/PremPopUPViewRP");
    // After the buttons' own components, which would not hear of a click that closes the popup.
    popup->btnOK->onClick.Subscribe(popup, &VideoPopUP::OnOk);
    popup->btnClose->onClick.Subscribe(popup, &VideoPopUP::OnNoThanks);
  }
  Log::Info("VideoPopUP {} {}", NameOf(rewardItem->moduleType),
            JsonHelper::ToJson(rewardItem->serverJson));
  // The offer must be in place before RefreshUI, and the log above must come before the move,
  // which empties rewardItem.
  popup->reward = std::move(rewardItem);
  popup->RefreshUI();
  return popup;
}

void VideoPopUP::SetClose() {
  if (instance()) instance()->OnClose();
}

void VideoPopUP::OnClose() {
  PopUpOf::OnClose();
  // This runs at each close, whichever source the offer came from.
  NewerGiftMgr::SetPrefsFirstVideo(false);
  Log::Info("videoPopUp奖励界面---OnClose");
  // Without an ad manager only the ad cleanup is skipped; the source is still told.
  if (AdMgr* ads = AdMgr::Ins()) {
    ads->ClearEventOnLoadAdSuccess();
    ads->HideNativeAd();
  }
  // reward is read after the base class has closed the popup, so that step must leave this object
  // alive until here.
  OfferSources::NoteClosed(reward->moduleType);
}

// Parts go through Link into Ref members, and the four sprites through Read into plain pointers. A
// new part needs both its member and a line here.
void VideoPopUP::Bind(Binder& binder) {
  binder.Link("btnOK", btnOK);
  binder.Link("cptTextOfOkBtn", cptTextOfOkBtn);
  binder.Link("tipsX2OnBtnDouble", tipsX2OnBtnDouble);
  binder.Link("m_loadToast", m_loadToast);
  binder.Link("btnClose", btnClose);
  binder.Link("textOfCloseBtn", textOfCloseBtn);
  binder.Link("tipsMax", tipsMax);
  binder.Link("imgMax", imgMax);
  binder.Link("cptTextCoin", cptTextCoin);
  binder.Link("cptTextMoney", cptTextMoney);
  binder.Link("countingNumber", countingNumber);
  binder.Link("countingNumber2", countingNumber2);
  binder.Link("textCoinToMoney", textCoinToMoney);
  binder.Link("coinToMoneyRoom", coinToMoneyRoom);
  binder.Link("closeRoom", closeRoom);
  binder.Link("imgGiftIcon", imgGiftIcon);
  binder.Link("imgLetter", imgLetter);
  binder.Link("goGiftBottom", goGiftBottom);
  binder.Link("additionPanel", additionPanel);
  binder.Link("withdrawProgressCard", withdrawProgressCard);
  binder.Link("compoundFlyBox", compoundFlyBox);
  binder.Link("canvasGroupMain", canvasGroupMain);
  binder.Link("canvasGroupBg", canvasGroupBg);
  binder.Read("spriteLetter_Open", spriteLetter_Open);
  binder.Read("spriteLetter_Close", spriteLetter_Close);
  binder.Read("spriteGift_OpenBox", spriteGift_OpenBox);
  binder.Read("spriteGift_CloseBox", spriteGift_CloseBox);
}

}  // namespace kalvora::PopUpUI
