/*
 * Connects the cash-out to the rest of the game in one call: host replies are routed to
 * ServerWithdrawMgr, classes are registered as components, and popups are tied to their PopType. A
 * request sent by ServerWithdrawMgr gets its answer through these routes, and that answer may open
 * popups by PopType, so both sets of entries have to be in place before the first request.
 */
#include "cashout/registration.hpp"

#include "cashout/catalogue/coin_item_button.hpp"
#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/exchange/registration.hpp"
#include "cashout/forms/drop_down_expands.hpp"
#include "cashout/forms/input_field_item.hpp"
#include "cashout/forms/withdrawal_phone.hpp"
#include "cashout/forms/withdrawal_tag.hpp"
#include "cashout/gift_cards/amazon_withdrawal_panel.hpp"
#include "cashout/gift_cards/home_amzone_button_control.hpp"
#include "cashout/gift_cards/withdrawalamazon_phone.hpp"
#include "cashout/history/history_item.hpp"
#include "cashout/history/withdrawal_history.hpp"
#include "cashout/purse/panel_pix.hpp"
#include "cashout/purse/pay_theod.hpp"
#include "cashout/purse/withdrawal_pix.hpp"
#include "cashout/results/withdraw_tip_pop_up_view.hpp"
#include "cashout/results/withdrawal_reduce_coin.hpp"
#include "cashout/results/withdrawal_success.hpp"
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
  // The handlers are static, so a route needs no manager object; they look the manager up when a
  // reply comes.
  VantorAdverManager::Route(Reply::queryGoods_Finish, &ServerWithdrawMgr::OnReceive_GoodsNew);
  VantorAdverManager::Route(Reply::withDrawList_Finish, &ServerWithdrawMgr::OnReceive_History);
  VantorAdverManager::Route(Reply::withDraw_Finish, &ServerWithdrawMgr::OnReceive_SubmitResult);
  RegisterComponents<ServerWithdrawMgr, CoinItemButton, CommissionEntrance, OpenMoneyShowUI>();
  RegisterComponents<GetMoneyButtonContrl, WithdrawBubbleHint, WithdrawalProgressCard>();
  RegisterComponents<InputFieldItem, DropDownExpands, PanelPix, PayTheod, HistoryItem>();
  // WithdrawalPIX is a popup too, but PopManager::ShowWithdrawalPIX opens it by class with its own
  // arguments, so it has no Register line below.
  RegisterComponents<HomeAmzoneButtonControl, PopUpUI::WithdrawalTag, PopUpUI::WithdrawalPIX>();
  PopManager::Register<PopUpUI::WithdrawalMain>(PopType::WithdrawalMain);
  RegisterExchange();
  PopManager::Register<PopUpUI::WithdrawalPhone>(PopType::WithdrawalPhone);
  PopManager::Register<PopUpUI::AmazonWithdrawalPanel>(PopType::AmazonWithdrawalPanel);
  PopManager::Register<PopUpUI::WithdrawalamazonPhone>(PopType::WithdrawalamazonPhone);
  PopManager::Register<PopUpUI::WithdrawalSuccess>(PopType::WithdrawalSuccess);
  PopManager::Register<PopUpUI::WithdrawalHistory>(PopType::WithdrawalHistory);
  // PopManager::Show is given a goods item and an Action for this one, which have to match the
  // parameters of its Show.
  PopManager::Register<PopUpUI::WithdrawTipPopUpView>(PopType::WithdrawTipPopUpView);
  // The enumerator's spelling is the one that ShowResult uses as well; a rename has to change
  // both.
  PopManager::Register<WithdrawalReduceCoin>(PopType::WitdthdrawalReduceCoin);
}

}  // namespace kalvora
