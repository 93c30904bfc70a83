// The spin as the player usually sees it: the chest flies in from the slot box, opens and lets the
// prize rise in a bubble. The result popup follows once the chest has played and the server has
// answered, whichever comes last.
#pragma once

#include <vector>

#include "rewards/slots/slot_spin_pop_up.hpp"

namespace kalvora {

class CanvasGroup;
class Image;
class SlotBoxRockAnimation;
class Sprite;

namespace PopUpUI {

class SlotRewardPopUP final : public SlotSpinPopUp<SlotRewardPopUP> {
 public:
  static SlotRewardPopUP* Show(PushSlotType type);

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnReply() override;

  void FlyIn();
  void OnLanded();
  void OnShowRewardImage();
  void OnBoxEnd();

  bool boxEnded = false;

  // By prize index.
  std::vector<const Sprite*> resultItems;
  std::vector<Vec2> resultItemSizes;

  Ref<CanvasGroup> canvasGroupBg;
  Ref<CanvasGroup> canvasGroupMain;
  Ref<CanvasGroup> flyBox;
  Ref<Node> imgGiftIcon;  // Where the chest lands.
  Ref<SlotBoxRockAnimation> slotBoxRockAnimation;
  Ref<SlotBoxRockAnimation> slotLightRockAnimation;
  Ref<Node> boxBubbleImage;
  Ref<Image> rewardImage;
  Ref<Node> waiting;  // Stands in for the chest while a late reply is awaited.
};

}  // namespace PopUpUI
}  // namespace kalvora
