// The reward popup, where the player turns an offer into coins: by collecting it, by watching a
// video for it, or by watching one to double it. It stays open along a chain of offers, each of
// which refreshes it. Sources open it through RewardItem::ShowVideoPop.
#pragma once

#include <memory>

#include "rewards/offers/reward_item.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora::PopUpUI {

class VideoPopUP final : public PopUpOf<VideoPopUP> {
 public:
  // For the popup manager. Null while the cash economy is hidden.
  static VideoPopUP* Show(std::shared_ptr<const RewardItem> rewardItem);
  // Closes the popup if it is open.
  static void SetClose();

  void OnClose() override;
};

}  // namespace kalvora::PopUpUI
