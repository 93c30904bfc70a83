/*
 * Opens the slot guide while the earning switch is on, and on a press closes it before running
 * s_callback. Whether the bonus line shows depends on a flag kept in app state rather than in the
 * popup, so a slot ad can raise it before a guide exists.
 */
#include "rewards/slots/slot_guide_pop_up.hpp"

#include "core/game_data_manager.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "rewards/slots/slot_ad_pop_up.hpp"

namespace kalvora::PopUpUI {
namespace {

struct Bonus {
  bool due = false;
};

}  // namespace

SlotGuidePopUp* SlotGuidePopUp::Show() {
  if (!GameDataManager::Instance().OnlineEarningSwitch.value()) {
    Log::Info("网赚关闭了，不弹出 SlotGuidePopUp ");
    return nullptr;
  }
  return Open("SlotsPanel/SlotGuidePopUp");
}

bool& SlotGuidePopUp::showSlotAd() { return AppState<Bonus>().due; }

void SlotGuidePopUp::Bind(Binder& binder) {
  binder.Link("m_SlotButton", m_SlotButton);
  binder.Link("m_SlotAdText", m_SlotAdText);
}

void SlotGuidePopUp::OnCreate() {
  PopUpOf::OnCreate();
  m_SlotButton->onClick.Subscribe(this, &SlotGuidePopUp::SlotButtonOnClick);
  // Reads and clears the flag in one step, so the next guide starts without the line.
  const bool showsBonus = std::exchange(showSlotAd(), false);
  m_SlotAdText->SetActive(showsBonus);
  if (showsBonus) m_SlotAdText->GetInChildren<Text>(Among::All)->SetText(SlotAdPopUp::BonusText());
}

void SlotGuidePopUp::SlotButtonOnClick() {
  OnClose();
  s_callback();
}

}  // namespace kalvora::PopUpUI
