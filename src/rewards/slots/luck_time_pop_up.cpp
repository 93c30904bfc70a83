/*
 * Runs the three-reel spin. OnCreate sends the request and starts the reels one by one, OnReply
 * gives them all the same prize value, and each reel that stops calls ItemStop, which frees the
 * next. A reel needs both its result and m_upstop to stop, so the reply may come before or after
 * the last start.
 */
#include "rewards/slots/luck_time_pop_up.hpp"

#include <algorithm>

#include "core/interface_scene_const.hpp"
#include "engine/templates/binder.hpp"
#include "rewards/slots/luck_time_item.hpp"
#include "rewards/slots/slots_mgr.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void PopManager::ShowLuckTimePopUP(PopUpUI::PushSlotType type) {
  ShowDirectly<PopUpUI::LuckTimePopUP>(PopType::LuckTimePopUP, type);
}

namespace PopUpUI {
namespace {

constexpr float kFirstReelDelaySeconds = 0.2f;
constexpr float kReelGapSeconds = 0.5f;

}  // namespace

LuckTimePopUP* LuckTimePopUP::Show(PushSlotType type) {
  return Open("SlotsPanel/LuckTimePopUP", [type](LuckTimePopUP& popup) {
    Log::Info("LuckTimePopUP");
    popup.m_Type = type;
  });
}

void LuckTimePopUP::Bind(Binder& binder) {
  binder.Link("luckTimeItems", luckTimeItems);
  // SpinUp takes front(), which an empty list does not have.
  if (luckTimeItems.empty()) binder.Fail("needs a reel");
}

void LuckTimePopUP::OnCreate() {
  PopUpOf::OnCreate();
  Spin(InterfaceSceneConst::interfaceSceneQuerySlotsLuckTimePopUP);
  StartRoutine(SpinUp());
}

Routine LuckTimePopUP::SpinUp() {
  co_await Seconds{kFirstReelDelaySeconds};
  // No reel stands before the first one, so nothing else would free it.
  luckTimeItems.front()->m_upstop = true;
  for (const Ref<LuckTimeItem>& reel : luckTimeItems) {
    reel->DrawLuck({this, &LuckTimePopUP::ItemStop});
    co_await Seconds{kReelGapSeconds};
  }
}

void LuckTimePopUP::OnReply() {
  const auto prize = m_jsonData->Prize();
  // The reels have no place to stop at.
  if (!prize) return OnClose();
  for (const Ref<LuckTimeItem>& reel : luckTimeItems) reel->StopLuck(SlotsMgr::PrizeValue(*prize));
}

void LuckTimePopUP::ItemStop() {
  const auto next =
      std::ranges::find_if(luckTimeItems, [](const auto& reel) { return !reel->HasStopped(); });
  // The calling reel has set m_stop already, so the search passes it by: after the first two have
  // stopped it finds the third, and after the third it finds none.
  if (next == luckTimeItems.end()) return CloseWithResult();
  (*next)->m_upstop = true;
}

}  // namespace PopUpUI
}  // namespace kalvora
