/*
 * Lets AdditionMgr decide whether the offer has a bonus or a countdown, hides the whole node when
 * it has neither, and otherwise picks the caption by whether the bonus is above zero.
 */
#include "rewards/bonus/addition_panel.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/text.hpp"
#include "rewards/bonus/addition_mgr.hpp"
#include "rewards/offers/reward_item.hpp"

namespace kalvora {

void AdditionPanel::SetAddtionText(const RewardItem& reward) {
  const bool shown = AdditionMgr::IsShowAdditon(reward);
  node().SetActive(shown);
  if (!shown) return;
  caption->SetTerm(reward.serverJson->Bonus() > 0 ? "Extra bonus" : "Reward/BonusIn");
  AdditionMgr::SetValueStr(reward, *textValue);
}

void AdditionPanel::Bind(Binder& binder) {
  binder.Link("caption", caption);
  binder.Link("textValue", textValue);
}

}  // namespace kalvora
