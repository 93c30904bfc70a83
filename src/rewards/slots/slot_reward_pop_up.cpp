/*
 * Runs a spin and its chest animation side by side and joins them at the end. OnCreate sends the
 * request through Spin and starts the clips, while FlyIn moves a separate flying chest into place
 * and then lets the main content fade in. OnReply and OnBoxEnd meet through m_jsonData and
 * boxEnded: whichever comes second calls CloseWithResult.
 */
#include "rewards/slots/slot_reward_pop_up.hpp"

#include "core/interface_scene_const.hpp"
#include "engine/animation/tween.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "rewards/slots/slot_box_mgr.hpp"
#include "rewards/slots/slot_box_rock_animation.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void PopManager::ShowSlotReward(PopUpUI::PushSlotType type) {
  ShowDirectly<PopUpUI::SlotRewardPopUP>(PopType::SlotRewardPopUP, type);
}

namespace PopUpUI {
namespace {

constexpr float kTakeOffAlpha = 0.5f;
constexpr float kTakeOffScale = 0.3f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kHandOverSeconds = 0.1f;
constexpr float kPrizeDelaySeconds = 2.5f;

}  // namespace

SlotRewardPopUP* SlotRewardPopUP::Show(PushSlotType type) {
  // The type is set while opening, because OnCreate already sends it with the request.
  SlotRewardPopUP* popup =
      Open("SlotsPanel/SlotRewardPopUP", [type](SlotRewardPopUP& made) { made.m_Type = type; });
  if (popup) popup->FlyIn();
  return popup;
}

void SlotRewardPopUP::Bind(Binder& binder) {
  binder.Require("resultItems", resultItems);
  binder.Require("resultItemSizes", resultItemSizes);
  constexpr auto kPrizeCount = static_cast<std::size_t>(SlotType::max);
  // Four prizes need four entries in both lists, since OnShowRewardImage uses the prize's number
  // as an index without checking it again.
  if (resultItems.size() != kPrizeCount || resultItemSizes.size() != kPrizeCount) {
    binder.Fail("needs a picture and a size for each prize");
  }
  binder.Link("canvasGroupBg", canvasGroupBg);
  binder.Link("canvasGroupMain", canvasGroupMain);
  binder.Link("flyBox", flyBox);
  binder.Link("imgGiftIcon", imgGiftIcon);
  binder.Link("slotBoxRockAnimation", slotBoxRockAnimation);
  binder.Link("slotLightRockAnimation", slotLightRockAnimation);
  binder.Link("boxBubbleImage", boxBubbleImage);
  binder.Link("rewardImage", rewardImage);
  binder.Link("waiting", waiting);
}

void SlotRewardPopUP::OnCreate() {
  PopUpOf::OnCreate();
  Spin(InterfaceSceneConst::interfaceSceneQuerySlotsSlotRewardPopUP);
  // Subscribed before the clip starts. The light's end is not listened to, so the chest alone
  // decides when the show is over.
  slotBoxRockAnimation->BoxEnd.Subscribe(this, &SlotRewardPopUP::OnBoxEnd);
  slotBoxRockAnimation->StartAnimation();
  slotLightRockAnimation->StartAnimation();
  boxBubbleImage->SetActive(false);
}

void SlotRewardPopUP::FlyIn() {
  Node& chest = flyBox->node();
  chest.SetActive(true);
  flyBox->alpha = kTakeOffAlpha;
  canvasGroupBg->alpha = 0;
  canvasGroupMain->alpha = 0;
  chest.transform().localScale = {kTakeOffScale, kTakeOffScale};
  chest.transform().SetPosition(SlotBoxMgr::PostPosition());

  Tween::Fade(*flyBox, 1, kSwellSeconds);
  Tween::Fade(*canvasGroupBg, 1, kSwellSeconds);
  Tween::Scale(chest, 1, kSwellSeconds).SetEase(Ease::Linear);
  // The flight lands after 0.2 seconds, and OnLanded fades the main content in over 0.1 more. The
  // flying chest is thus switched off after about 0.3 seconds, when its swelling ends too.
  Tween::AnchoredPosition(chest, imgGiftIcon->transform().anchoredPosition, kFlightSeconds)
      .OnComplete({this, &SlotRewardPopUP::OnLanded});
}

void SlotRewardPopUP::OnLanded() {
  Tween::Fade(*canvasGroupMain, 1, kHandOverSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, [this] { flyBox->node().SetActive(false); }});
}

void SlotRewardPopUP::OnReply() {
  // A late reply finds the chest done, so the bubble is skipped.
  if (boxEnded) return CloseWithResult();
  Timer::After(kPrizeDelaySeconds, {this, &SlotRewardPopUP::OnShowRewardImage});
}

void SlotRewardPopUP::OnShowRewardImage() {
  boxBubbleImage->SetActive(true);
  const auto prize = m_jsonData->Prize();
  // A reward name that is no prize leaves the bubble without a picture.
  rewardImage->node().SetActive(prize.has_value());
  if (!prize) return;
  const auto index = static_cast<std::size_t>(*prize);
  rewardImage->SetSprite(resultItems[index]);
  rewardImage->transform().SetSize(resultItemSizes[index]);
}

void SlotRewardPopUP::OnBoxEnd() {
  if (m_jsonData) return CloseWithResult();
  boxEnded = true;
  waiting->SetActive(true);
}

}  // namespace PopUpUI
}  // namespace kalvora
