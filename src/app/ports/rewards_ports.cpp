/*
 * Lets the reward code reach the cash-out code through free functions. Most calls pass straight on
 * to ServerWithdrawMgr or WithdrawRebateMgr, and the rebate's goods id is kept in the former's
 * static state.
 */
#include "rewards/ports.hpp"

#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/results/withdraw_tip_pop_up_view.hpp"
#include "cashout/server/editor_withdrawal.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "cashout/server/withdraw_rebate_mgr.hpp"
#include "cashout/widgets/withdrawal_progress_card.hpp"
#include "core/interface_scene_const.hpp"

namespace kalvora {

void QueryCashOutGoods(std::string_view scene) { ServerWithdrawMgr::Post_Goods(scene); }

// The first pair of parentheses fetches the event and the second raises it.
void RefreshCashOutCards() { PopUpUI::WithdrawalMain::m_OnBuyRefresh()(); }

void ShowCashOutProgress(Node& card, const RewardItem&) {
  // A card without the progress component is left as it is.
  if (auto* progress = card.Get<WithdrawalProgressCard>()) progress->UpdateWithdrawProgressCard();
}

void CloseCashOutTip() { PopUpUI::WithdrawTipPopUpView::SetClose(); }

int RebateGoodsId() { return ServerWithdrawMgr::withDrawRebatesGoodId(); }

int RebateCoins() {
  const ServerWithdrawMgr* manager = ServerWithdrawMgr::Ins();
  // Without a manager there is no submitted result to read, so the answer is 0 coins.
  return manager ? manager->dataSubmitResult.return_coin : 0;
}

bool RebateNeedsVideo() { return WithdrawRebateMgr::IsOpenNeedAd(); }

// Writes through the returned reference, so RebateGoodsId gives 0 from here on.
void ForgetRebate() { ServerWithdrawMgr::withDrawRebatesGoodId() = 0; }

void QueryGoodsAfterRebate() {
  ServerWithdrawMgr::Post_Goods(
      InterfaceSceneConst::interfaceSceneQueryGoodsWithDrawRebatesSuccess);
  // QueryCashOutGoods leaves this flag alone; only the query after a rebate sets it here.
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = true;
}

void LaunchStoreReview() { ServerWithdrawMgr::Post_LaunchReviewFlow(); }

std::string SampleRebateReply() { return WithdrawRebateMgr::EditorJson(); }

void InstallSampleCashOutReplies() { EditorWithdrawal::EditorInit(); }

}  // namespace kalvora
