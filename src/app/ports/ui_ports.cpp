/*
 * Answers the UI's questions about the server, the slots and the board, and passes its requests on
 * to their owners.
 */
#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "cashout/exchange/ex_change_rule.hpp"
#include "rewards/server/server_mgr.hpp"
#include "rewards/server/server_toast_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "rewards/slots/slots_mgr.hpp"
#include "rewards/verification/human_machine_failed.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/ports.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {

std::optional<int> CashDecimals() {
  const UseInfo* info = ServerUserInoMgr::UserInfo();
  // An empty optional means that there is no user info yet, which differs from a currency with 0
  // decimals.
  return info ? std::optional(info->decimals) : std::nullopt;
}

// Returns the event itself by reference, so a subscription made through this port is made on the
// manager's own event.
Event<const std::string&>& OnUserInfoApplied() { return ServerUserInoMgr::OnRefrahFinishAction(); }

void ToastLostReply() { ServerToastMgr::Post(LocaleMgr::notifyNetError()); }

bool IsServerInTestMode() { return ServerMgr::IsUseTest(); }

bool AreSlotsFast() { return SlotsMgr::isUseFastSlots(); }

void OpenPushedSlotReward() { PopManager::Ins().ShowSlotReward(PopUpUI::PushSlotType::pushslots); }

void PressSupportButtonAbove(Node& node) {
  // The popup is searched for among the node's parents; outside such a popup the press does
  // nothing.
  if (auto* popup = node.GetInParents<HumanMachineFailed>()) popup->BtnSupport();
}

void OpenExchangeRules() { PopUpUI::ExChangeRule::Show(); }

void ClearSavedBoard() { GameManager::Instance().m_FruitManager->ClearDiskFruits(); }

}  // namespace kalvora
