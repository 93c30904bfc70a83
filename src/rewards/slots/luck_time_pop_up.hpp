// The spin as a slot machine: three reels start one after another and, once the server has
// answered, stop on the prize from left to right. The game ships with the chest in its place; open
// it with PopManager::ShowLuckTimePopUP.
#pragma once

#include <vector>

#include "rewards/slots/slot_spin_pop_up.hpp"

namespace kalvora {

class LuckTimeItem;

namespace PopUpUI {

class LuckTimePopUP final : public SlotSpinPopUp<LuckTimePopUP> {
 public:
  static LuckTimePopUP* Show(PushSlotType type);

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnReply() override;

  Routine SpinUp();
  void ItemStop();

  std::vector<Ref<LuckTimeItem>> luckTimeItems;  // From left to right.
};

}  // namespace PopUpUI
}  // namespace kalvora
