/*
 * Ties the reward classes to the names by which the rest of the game reaches them. Components are
 * registered by type, popups under a PopType, and host replies under a message name that leads to
 * a handler function. Offers, slots and tasks bring their own registrations, which are called from
 * here.
 */
#include "rewards/registration.hpp"

#include "rewards/ad_block/block_ad_mgr.hpp"
#include "rewards/ad_block/block_ad_time_panel.hpp"
#include "rewards/combo_gifts/combo_gift_mgr.hpp"
#include "rewards/combo_gifts/supplement_combo_mgr.hpp"
#include "rewards/levels/level_mgr.hpp"
#include "rewards/offers/registration.hpp"
#include "rewards/rating/star_review_popup.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "rewards/slots/registration.hpp"
#include "rewards/tasks/registration.hpp"
#include "rewards/timed_box/box_rock_animation.hpp"
#include "rewards/timed_box/compound_timer_box_mgr.hpp"
#include "rewards/unlocks/unlock_fruit_mgr.hpp"
#include "rewards/verification/afs_mgr.hpp"
#include "rewards/verification/error_mgr.hpp"
#include "rewards/verification/human_machine_failed.hpp"
#include "rewards/verification/human_machine_failed_tomorrow.hpp"
#include "rewards/verification/server_afs_mgr.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterRewards() {
  namespace Reply = SDKInterfaceCallBackConst;
  RegisterComponents<ServerMgr, ServerToastMgr, ServerUserInoMgr>();
  RegisterComponents<BlockAdMgr, BlockAdTimePanel>();
  RegisterComponents<ErrorMgr, AfsMgr, ServerAfsMgr>();
  RegisterComponents<LevelMgr, UnlockFruitMgr, SupplementComboMgr, ComboGiftMgr>();
  RegisterComponents<CompoundTimerBoxMgr, BoxRockAnimation>();
  // The PopType is the key that callers pass to PopManager to show the popup, so a new popup class
  // needs both its own value and a line here.
  PopManager::Register<HumanMachineFailed>(PopType::HumanMachineFailed);
  PopManager::Register<HumanMachineFailed_Tomorrow>(PopType::HumanMachineFailed_Tomorrow);
  PopManager::Register<WaitServerReback>(PopType::WaitServerReback);
  RegisterOffers();
  PopManager::Register<PopUpUI::StarReviewPopup>(PopType::StarReviewPopup);
  RegisterSlots();
  // The host's message name must match this text exactly for the reply to reach its handler.
  VantorAdverManager::Route("verify_Finish", &ServerAfsMgr::OnReceive);
  RegisterTasks();
  // This handler has a second way in: ServerCoinRewardMgr calls it directly for a sample level-up,
  // so it must not rely on being reached through the route.
  VantorAdverManager::Route(Reply::queryUserInfo_Finish, &ServerUserInoMgr::OnReceive);
}

}  // namespace kalvora
