#include "cashout/registration.hpp"

#include "cashout/catalogue/coin_item_button.hpp"
#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/exchange/registration.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "cashout/widgets/commission_entrance.hpp"
#include "cashout/widgets/get_money_button_contrl.hpp"
#include "cashout/widgets/open_money_show_ui.hpp"
#include "cashout/widgets/withdraw_bubble_hint.hpp"
#include "cashout/widgets/withdrawal_progress_card.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterCashOut() {
  namespace Reply = SDKInterfaceCallBackConst;
  VantorAdverManager::Route(Reply::queryGoods_Finish, &ServerWithdrawMgr::OnReceive_GoodsNew);
  VantorAdverManager::Route(Reply::withDrawList_Finish, &ServerWithdrawMgr::OnReceive_History);
  VantorAdverManager::Route(Reply::withDraw_Finish, &ServerWithdrawMgr::OnReceive_SubmitResult);
  RegisterComponents<ServerWithdrawMgr, CoinItemButton, CommissionEntrance, OpenMoneyShowUI>();
  RegisterComponents<GetMoneyButtonContrl, WithdrawBubbleHint, WithdrawalProgressCard>();
  PopManager::Register<PopUpUI::WithdrawalMain>(PopType::WithdrawalMain);
  RegisterExchange();
}

}  // namespace kalvora
