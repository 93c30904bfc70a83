/*
 * Makes the slots known to the rest of the game: components by type, popups by PopType, and the
 * handler for the spin's reply.
 */
#include "rewards/slots/registration.hpp"

#include "rewards/slots/luck_time_item.hpp"
#include "rewards/slots/luck_time_pop_up.hpp"
#include "rewards/slots/luck_time_result.hpp"
#include "rewards/slots/open_box_animation.hpp"
#include "rewards/slots/push_result.hpp"
#include "rewards/slots/server_slots_mgr.hpp"
#include "rewards/slots/slot_ad_button_contrl.hpp"
#include "rewards/slots/slot_ad_pop_up.hpp"
#include "rewards/slots/slot_box_mgr.hpp"
#include "rewards/slots/slot_box_rock_animation.hpp"
#include "rewards/slots/slot_guide_pop_up.hpp"
#include "rewards/slots/slot_reward_pop_up.hpp"
#include "rewards/slots/slot_rules_button.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterSlots() {
  using namespace PopUpUI;
  RegisterComponents<ServerSlotsMgr, SlotBoxMgr, SlotAdButtonContrl, SlotRulesButton>();
  RegisterComponents<SlotBoxRockAnimation, OpenBoxAnimation, LuckTimeItem>();
  // These two are opened with arguments through ShowDirectly, so they get no opener below.
  RegisterComponents<LuckTimePopUP, LuckTimeResult>();

  // The opener takes no arguments, so the spin type is fixed here. The plus sign turns the lambda
  // into a plain function pointer.
  PopManager::Register<SlotRewardPopUP>(
      PopType::SlotRewardPopUP, +[] { return SlotRewardPopUP::Show(PushSlotType::slots); });
  // Opened by type alone, the popup has no caller to report to, hence the empty callbacks.
  PopManager::Register<PushResult>(
      PopType::PushResult, +[] { return PushResult::Show({}, {}, {}); });
  PopManager::Register<SlotAdPopUp>(PopType::SlotAdPopUp);
  PopManager::Register<SlotGuidePopUp>(PopType::SlotGuidePopUp);

  // OnReceive passes the text on through onslotsDataAction.
  VantorAdverManager::Route(SDKInterfaceCallBackConst::querySlots_Finish,
                            &ServerSlotsMgr::OnReceive);
}

}  // namespace kalvora
