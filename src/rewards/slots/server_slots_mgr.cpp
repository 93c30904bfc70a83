/*
 * Sends a spin request to the Java side and raises onslotsDataAction with the reply, or, without
 * that side, answers with a fixed sample after a short delay.
 */
#include "rewards/slots/server_slots_mgr.hpp"

#include "core/json_helper.hpp"
#include "engine/time/timer.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/slots/slot_reward_pop_up.hpp"

namespace kalvora {
namespace {

constexpr float kSampleDelaySeconds = 0.3f;

struct Events {
  Event<const std::string&> replied;
};

}  // namespace

Event<const std::string&>& ServerSlotsMgr::onslotsDataAction() {
  return AppState<Events>().replied;
}

void ServerSlotsMgr::Post(std::string_view pushType, std::string_view scene) {
  if (ServerMgr::IsUseAnd()) return ServerMgr::JavaObj().Call("querySlots", pushType, scene);
  Timer::After(kSampleDelaySeconds, {Ins(), &ServerSlotsMgr::SendSampleReply});
}

void ServerSlotsMgr::OnReceive(const std::string& json) { onslotsDataAction()(json); }

void ServerSlotsMgr::SendSampleReply() {
  const PopUpUI::SlotsData sample{
      .reward = "rwd_durian", .random = "0", .amount = 10, .name = "slotsName"};
  // The sample goes straight to an open SlotRewardPopUP and raises no event, so listeners of
  // onslotsDataAction do not see it.
  if (auto* popup = PopUpUI::SlotRewardPopUP::instance()) {
    popup->StopItemLuck(JsonHelper::ToJson(sample));
  }
}

}  // namespace kalvora
