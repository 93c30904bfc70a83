/*
 * Credits slot progress for a watched rewarded video. Show hands over both callbacks while the
 * popup is being opened. A press on the ad button asks AdMgr for the video, and its completion
 * leads to OnVideoWatched, which closes the popup, plays the board effect, runs the success
 * callback and adds the amount to the progress in GameDataManager. The slot box listens to that
 * value, so the credit can itself open a spin.
 */
#include "rewards/slots/slot_ad_pop_up.hpp"

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/slots/slot_guide_pop_up.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/toasts/toast_mgr.hpp"

namespace kalvora::PopUpUI {
namespace {

int ProgressPerVideo() {
  return VantorUtils::OnlineParametersIntByAppStart(StaticOnlineParams::slotAdAddProgress);
}

void AddProgress(int amount) {
  GameDataManager& hub = GameDataManager::Instance();
  if (!hub.OnlineEarningSwitch.value()) return;
  // Added as doubles and then clamped, so a huge total stops at the int limit instead of
  // overflowing.
  const int progress =
      SaturatingCast<int>(static_cast<double>(hub.slotProgressCumulative.value()) + amount);
  const int threshold = hub.slotProgressMax.value();
  // With a threshold of 100, a progress of 95 and an amount of 10 give 105, which marks the bonus
  // as due. A threshold of 0 counts as none.
  if (threshold > 0 && progress >= threshold) {
    FinderAndReyunEvent::Ins().FinderDesignEvent("APP_Ads_SlotsOpen");
    SlotGuidePopUp::showSlotAd() = true;
  }
  // Comes after the flag, because listeners to this value may open popups at once.
  hub.slotProgressCumulative.SetValue(progress);
}

}  // namespace

SlotAdPopUp* SlotAdPopUp::Show(Action successAdCallback, Action closeCallBack) {
  return Open("SlotsPanel/SlotAdPopUp", [&](SlotAdPopUp& popup) {
    FinderAndReyunEvent::Ins().FinderDesignEvent("APP_Ads_SlotsUI");
    popup.s_successAdCallback = std::move(successAdCallback);
    popup.s_closeCallBack = std::move(closeCallBack);
  });
}

std::string SlotAdPopUp::BonusText() { return FillIn(LocaleMgr::slotsAdd(), ProgressPerVideo()); }

void SlotAdPopUp::OnClose() {
  PopUp::OnClose();
  s_closeCallBack();
}

void SlotAdPopUp::Bind(Binder& binder) {
  binder.Link("Adbutton", Adbutton);
  binder.Link("btnClose", btnClose);
  binder.Link("SlotAdText", SlotAdText);
}

void SlotAdPopUp::OnCreate() {
  PopUpOf::OnCreate();
  Adbutton->onClick.Subscribe(this, &SlotAdPopUp::AdbuttonOnClick);
  btnClose->onClick.Subscribe(this, &SlotAdPopUp::OnClose);
  SlotAdText->SetText(BonusText());
}

void SlotAdPopUp::AdbuttonOnClick() {
  // The popup stays open here, so the player can press again.
  if (BlockAdMgr::BlockedAd()) return ToastMgr::Ins()->SetOpen(LocaleMgr::adLoadFailed());
  FinderAndReyunEvent::Ins().FinderDesignEvent("APP_Ads_Slots");
  AdMgr::Ins()->ShowRV("slots", "slots", {this, &SlotAdPopUp::OnVideoWatched});
}

void SlotAdPopUp::OnVideoWatched() {
  Log::Info("给奖励，并且关闭");
  OnClose();
  // Read once, so that the effect and the credit use the same number.
  const int amount = ProgressPerVideo();
  GameManager::Instance().m_FruitManager->ComboOverEffect({}, amount);
  s_successAdCallback();
  AddProgress(amount);
}

}  // namespace kalvora::PopUpUI
