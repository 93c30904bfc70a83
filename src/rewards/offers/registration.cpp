/*
 * Wires the coin reward flow together at registration: the components, the two popups and the
 * handler for the server's reply.
 */
#include "rewards/offers/registration.hpp"

#include "rewards/auto_click/btn_click_same_position.hpp"
#include "rewards/bonus/addition_mgr.hpp"
#include "rewards/bonus/addition_panel.hpp"
#include "rewards/offers/newer_gift_mgr.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/offers/video_pop_up.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/success/prem_pop_up_success.hpp"
#include "rewards/success/ui_currency_collect.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterOffers() {
  RegisterComponents<ServerCoinRewardMgr, RewardMgr, NewerGiftMgr, AdditionMgr>();
  RegisterComponents<AdditionPanel, UICurrencyCollect, BtnClickSamePosition,
                     BtnClickSamePosition_VideoPop, BtnClickSamePosition_CompoundTimerBox>();
  // ShowVideoPop and ShowSuccess open these popups by PopType alone, so each type here must stay
  // paired with the class that takes their arguments.
  PopManager::Register<PopUpUI::VideoPopUP>(PopType::VideoPopUP);
  PopManager::Register<PopUpUI::PremPopUPSuccess>(PopType::PremPopUPSuccess);
  // Replies under this key reach ServerCoinRewardMgr::OnReceive, the other end of the posts in
  // offer_claims.cpp.
  VantorAdverManager::Route(SDKInterfaceCallBackConst::coinReward_Finish,
                            &ServerCoinRewardMgr::OnReceive);
}

}  // namespace kalvora
