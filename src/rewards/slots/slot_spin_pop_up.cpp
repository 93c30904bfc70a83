/*
 * Carries one spin from request to result for both popups. Spin posts the request, listens for the
 * reply, reports the progress and starts a timer. StopItemLuck then either stores the prize and
 * calls OnReply, or ends in Fail, which shows a toast and closes. A timeout goes through
 * StopItemLuck as well, so a late server and a bad reply share one path. A filled m_jsonData marks
 * that the prize has arrived.
 */
#include "rewards/slots/slot_spin_pop_up.hpp"

#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "core/json_helper.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/slots/luck_time_pop_up.hpp"
#include "rewards/slots/luck_time_result.hpp"
#include "rewards/slots/server_slots_mgr.hpp"
#include "rewards/slots/slot_reward_pop_up.hpp"
#include "rewards/slots/slots_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/error_exception.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char kSpinCountKey[] = "Slots";
constexpr char kGaveUpEvent[] = "forceCloseSltos";

// The server sets the next threshold by it.
void PostProgress() {
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::durian_score, "", 0, "",
                            GameDataManager::Instance().slotProgressCumulative.value(), 0,
                            InterfaceSceneConst::interfaceSceneCoinRewardDurianScore);
}

void CountSpin(PushSlotType type) {
  const int count = VantorUtils::IncreaseStoreInt(kSpinCountKey);
  FinderAndReyunEvent& analytics = FinderAndReyunEvent::Ins();
  analytics.AppOperation("PlayGame", "", "Slots", "", std::to_string(count), "App_Slots");
  analytics.FinderDesignEvent("APP_SlotsSum");
  // A spin from a push counts in the sum above as well as here.
  if (type == PushSlotType::pushslots) analytics.FinderDesignEvent("APP_InfoCash");
}

}  // namespace

template <class T>
int SlotSpinPopUp<T>::maxWaitTime() {
  return SlotsMgr::intSlotsMaxWaitTime();
}

template <class T>
void SlotSpinPopUp<T>::Spin(std::string_view scene) {
  // m_Type must be set by now: its name, such as "slots" or "pushslots", goes to the server.
  ServerSlotsMgr::Post(NameOf(m_Type), scene);
  ServerSlotsMgr::onslotsDataAction().Subscribe(this, &SlotSpinPopUp::StopItemLuck);
  PostProgress();
  CountSpin(m_Type);
  froceCloseOnError =
      Timer::After(static_cast<float>(maxWaitTime()), {this, &SlotSpinPopUp::ForceClose});
}

template <class T>
void SlotSpinPopUp<T>::StopItemLuck(const std::string& json) {
  Log::Info("StopItemLuck{}", json);
  // A stray reply must not take away a prize that is being shown.
  if (m_jsonData) return;
  if (IsNetError(json)) return Fail(json);

  m_jsonData = JsonHelper::ToObj<SlotsData>(json);
  if (!m_jsonData) {
    Log::Info("sltos 解析slotsJson错误  强制退出         {}", json);
    SlotsMgr::Finder(kGaveUpEvent, "errorJson", json);
    return Fail("");
  }
  // Without this the timer would still log and report a timeout while the prize is being shown,
  // although the check of m_jsonData would keep the popup open.
  froceCloseOnError.Cancel();
  OnReply();
}

template <class T>
void SlotSpinPopUp<T>::ForceClose() {
  const int seconds = maxWaitTime();
  Log::Error("slots 转超过了【{}】s 强制退出ForceClose()", seconds);
  SlotsMgr::Finder(kGaveUpEvent, "clientTimeOut", fmt::format("maxWaitTime:{}", seconds));
  StopItemLuck("");
}

template <class T>
void SlotSpinPopUp<T>::OnOK() {
  this->OnClose();
  s_callback();
}

template <class T>
void SlotSpinPopUp<T>::CloseWithResult() {
  this->OnClose();
  // Without a stored reply the popup just closes.
  if (m_jsonData) LuckTimeResult::ShowPrizeOf(*m_jsonData);
}

template <class T>
void SlotSpinPopUp<T>::Fail(std::string_view json) {
  ServerToastMgr::ToastNetError(json, SDKInterfaceCallBackConst::querySlots_Finish);
  this->OnClose();
}

// The bodies of the template are in this file, so another popup type needs its own line here, or
// its users will not link.
template class SlotSpinPopUp<SlotRewardPopUP>;
template class SlotSpinPopUp<LuckTimePopUP>;

}  // namespace kalvora::PopUpUI
