/*
 * Draws the current `reward` onto the popup's card. RefreshUI first ends any wait for an ad, then
 * fills in figures, gift picture, texts and cash-out progress, all read from that one shared
 * offer. Some parts appear later through timers, which are cancelled and set anew on each refresh.
 * For a timed box on a new page the card starts out invisible and fades in once the box has
 * landed, so that flight has to come last.
 */
#include "engine/animation/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/bonus/addition_mgr.hpp"
#include "rewards/bonus/addition_panel.hpp"
#include "rewards/offers/finder_coin_reward.hpp"
#include "rewards/offers/offer_sources.hpp"
#include "rewards/offers/reward_kinds.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/ports.hpp"
#include "rewards/server/use_info.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "ui/widgets/counting_number.hpp"
#include "ui/widgets/cpt_content_size_fitter_with_image.hpp"

namespace kalvora::PopUpUI {
namespace {

// Shared by both counters and the timer that reveals the cash equivalent, so the text appears as
// the count ends.
constexpr float kCountSeconds = 1.5f;
constexpr float kCloseButtonDelaySeconds = 2;

// The card stays hidden for the 0.5 s of the flight and then fades in over 0.3 s, so it is fully
// there after about 0.8 s.
constexpr float kFlySeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFlyStartScale = 0.3f;
constexpr float kFlyStartAlpha = 0.5f;

void ShowNativeAd() {
  if (AdMgr* ads = AdMgr::Ins()) ads->ShowNativeAd();
}

// Null for an offer that is no unlock.
const Sprite* UnlockedFruitSprite(const RewardItem& reward) {
  const auto* unlock = dynamic_cast<const RewardItem_UnlockFruit*>(&reward);
  const UnlockFruitMgr* unlocks = unlock ? UnlockFruitMgr::Ins() : nullptr;
  if (!unlocks) return nullptr;
  // A negative fruit type turns into a huge unsigned number here, so the one comparison below
  // rejects it as well as a type past the end.
  const auto kind = static_cast<std::size_t>(unlock->fruitType);
  return kind < unlocks->fruitSprites.size() ? unlocks->fruitSprites[kind] : nullptr;
}

// The fruits' pictures differ sixfold in size.
void ScaleToParentHeight(Transform& picture, const Node& parent) {
  // One factor serves both axes, which keeps the proportions: a picture 480 high in a parent 120
  // high gets 0.25.
  const float scale = parent.transform().Size().y / picture.Size().y;
  picture.localScale = {scale, scale};
}

}  // namespace

void VideoPopUP::RefreshUI() {
  CloseAdLoadToast();
  if (AdMgr* ads = AdMgr::Ins()) ads->HideNativeAd();
  const bool boxFlies = isNewPage && reward->moduleType == EuRewardMoudleType::TimeCompound;
  // With a flying box the native ad waits until the box has landed.
  if (!boxFlies) ShowNativeAd();

  ScheduleLateParts();
  SetValue_MoneyAndCoin();
  ShowGift();
  ShowTexts();
  ShowCashOutProgress(*withdrawProgressCard, *reward);
  FinderCoinReward::Finder_Show(*reward);
  AdditionMgr::UpdateUI(*additionPanel, *reward);
  // Only now is it settled where on the card the box has to land.
  if (boxFlies) PlayBoxFly();

  // Cleared so that refreshing the same page again does not replay the flight.
  isNewPage = false;
  OfferSources::NoteShown(reward->moduleType);
}

// The cash equivalent waits for the count to end, and the way out for the offer to be read.
void VideoPopUP::ScheduleLateParts() {
  // A timer left from the previous offer would otherwise reveal the text too early for this one.
  tiemr_ShowCoin2Money.Cancel();
  coinToMoneyRoom->SetActive(!RewardMgr::IsUseNewUI());
  textCoinToMoney->node().SetActive(!reward->isFromServer());
  if (reward->isFromServer()) {
    tiemr_ShowCoin2Money =
        Timer::After(kCountSeconds, {this, [this] { textCoinToMoney->node().SetActive(true); }});
  }

  tiemr_ShowClose.Cancel();
  // A collect offer gets no way out at all; for the others the room is there at once and the
  // button follows after 2 s.
  closeRoom->SetActive(reward->adType != EuAdType::collect);
  btnClose->node().SetActive(false);
  if (reward->adType != EuAdType::collect) {
    tiemr_ShowClose = Timer::After(kCloseButtonDelaySeconds,
                                   {this, [this] { btnClose->node().SetActive(true); }});
  }
}

void VideoPopUP::SetValue_MoneyAndCoin() {
  // Cash is shown only in the new UI, and not while a rebate is pending, which is shown in coins.
  const bool asCash = RewardMgr::IsUseNewUI() && RebateGoodsId() <= 0;
  cptTextMoney->node().SetActive(asCash);
  cptTextCoin->node().SetActive(!asCash);

  cptTextCoin->SetValue(reward->valueCoin);
  cptTextMoney->SetValue(reward->valueMoney);
  textCoinToMoney->SetText(reward->valueCoin2Money);
  // Without a server reply the texts set above are final, so both counters are stopped lest a
  // running count overwrite them.
  if (!reward->serverJson) {
    countingNumber->Stop();
    countingNumber2->Stop();
    return;
  }

  const PremData& reply = *reward->serverJson;
  const UseInfo* user = RewardItem::userInfo();
  const auto coins = static_cast<double>(reply.amount);
  // std::exchange hands over the old figure and stores the new one in a single step. For the coins
  // below, a stored 600 and an amount of 800 pass 600 and 800, and the next offer then starts from
  // 800. Both counters run, whichever of the two texts is visible.
  countingNumber->ChangeTo("+" + reply.symbol, cptTextMoney->node().Get<Text>(),
                           std::exchange(RewardMgr::m_RP_maxCoin(), reply.Cash()), reply.Cash(),
                           kCountSeconds, user ? user->decimals : 0);
  countingNumber2->ChangeTo("+", cptTextCoin->node().Get<Text>(),
                            std::exchange(RewardMgr::m_maxCoin(), coins), coins, kCountSeconds,
                            /*decimal=*/false);
}

void VideoPopUP::ShowGift() {
  const Sprite* fruit = UnlockedFruitSprite(*reward);
  const bool open = reward->uiData.isOpenLetter;
  goGiftBottom->SetActive(fruit != nullptr);
  imgLetter->node().SetActive(fruit == nullptr);
  imgLetter->SetSprite(open ? spriteLetter_Open : spriteLetter_Close);
  // A fruit's picture wins over both boxes; the letter flag only chooses between an open and a
  // closed box.
  imgGiftIcon->SetSprite(fruit ? fruit : open ? spriteGift_OpenBox : spriteGift_CloseBox);
  // The native size depends on the sprite just set, and the scale below is worked out from that
  // size, so the three steps must keep this order.
  imgGiftIcon->SetNativeSize();
  ScaleToParentHeight(imgGiftIcon->transform(), *imgGiftIcon->node().parent());
}

void VideoPopUP::ShowTexts() {
  const VideoPopUpShowData& texts = reward->uiData;
  cptTextOfOkBtn->SetValue(texts.strOk);
  cptTextOfOkBtn->SetActiveChildImage(reward->adType != EuAdType::collect);
  textOfCloseBtn->SetText(texts.strNoThanks);
  tipsMax->SetText(texts.strTitle);
  imgMax->SetActive(texts.isShowImgMax);
  tipsX2OnBtnDouble->SetActive(texts.isShowImgX2);
}

// The timed box flies up from the counter, and the card appears around it.
void VideoPopUP::PlayBoxFly() {
  Node& box = compoundFlyBox->node();
  box.SetActive(true);
  const CompoundTimerBoxMgr* timedBox = CompoundTimerBoxMgr::Ins();
  box.transform().anchoredPosition = timedBox ? timedBox->PosBtnEntrance() : Vec2{};
  box.transform().localScale = {kFlyStartScale, kFlyStartScale};
  compoundFlyBox->alpha = kFlyStartAlpha;
  canvasGroupBg->alpha = 0;
  canvasGroupMain->alpha = 0;
  // A tap that was meant for the board must not start a video from a button that nobody can see.
  canvasGroupMain->blocksPointer = false;

  const auto land = [this] {
    // Taps count again from the landing on, while the card is still fading in. The box is switched
    // off only when the card is fully opaque, so the gift never seems to vanish in between.
    canvasGroupMain->blocksPointer = true;
    Tween::Fade(*canvasGroupMain, 1, kFadeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { compoundFlyBox->node().SetActive(false); }});
    ShowNativeAd();
  };
  // The texts and sprites have just changed, so the layout is brought up to date before the gift
  // picture's position is read as the flight's target.
  LayOutNow(canvasGroupMain->node());
  Tween::Fade(*compoundFlyBox, 1, kFadeSeconds);
  Tween::Fade(*canvasGroupBg, 1, kFadeSeconds);
  Tween::Scale(box, 1, kFlySeconds).SetEase(Ease::Linear);
  Tween::Position(box, imgGiftIcon->transform().Position(), kFlySeconds).OnComplete({this, land});
}

}  // namespace kalvora::PopUpUI
