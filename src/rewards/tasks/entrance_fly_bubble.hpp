// The floating coin bubble. It is on the screen only while it may be used.
#pragma once

#include "rewards/tasks/task_entrance.hpp"

namespace kalvora {

class Entrance_FlyBubble final : public TaskEntrance {
 public:
  Entrance_FlyBubble() : TaskEntrance(EnumEventIdCoinReward::suspend_coin, "clickFlyBubble") {}

  void Show();

 private:
  void OnPressed() override;
  void ShowUsed() override;
};

}  // namespace kalvora
