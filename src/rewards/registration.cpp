#include "rewards/registration.hpp"

#include "rewards/offers/registration.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/server/wait_server_reback.hpp"
#include "rewards/slots/registration.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterRewards() {
  namespace Reply = SDKInterfaceCallBackConst;
  RegisterComponents<ServerMgr, ServerToastMgr, ServerUserInoMgr>();
  PopManager::Register<WaitServerReback>(PopType::WaitServerReback);
  RegisterOffers();
  RegisterSlots();
  VantorAdverManager::Route(Reply::queryUserInfo_Finish, &ServerUserInoMgr::OnReceive);
}

}  // namespace kalvora
