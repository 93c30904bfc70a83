#include "rewards/ports.hpp"

namespace kalvora {

void QueryCashOutGoods(std::string_view) {
  // UNCONNECTED: ServerWithdrawMgr::Post_Goods(scene)
}

void RefreshCashOutCards() {
  // UNCONNECTED: run WithdrawalMain::m_OnBuyRefresh
}

void ShowCashOutProgress(Node&, const RewardItem&) {
  // UNCONNECTED: the node's WithdrawalProgressCard::UpdateWithdrawProgressCard(reward)
}

void CloseCashOutTip() {
  // UNCONNECTED: WithdrawTipPopUpView::SetClose
}

int RebateGoodsId() {
  // UNCONNECTED: ServerWithdrawMgr::withDrawRebatesGoodId
  return 0;
}

int RebateCoins() {
  // UNCONNECTED: return_coin of ServerWithdrawMgr's dataSubmitResult
  return 0;
}

bool RebateNeedsVideo() {
  // UNCONNECTED: WithdrawRebateMgr::IsOpenNeedAd
  return true;
}

void ForgetRebate() {
  // UNCONNECTED: set ServerWithdrawMgr::withDrawRebatesGoodId to 0
}

void QueryGoodsAfterRebate() {
  // UNCONNECTED: Post_Goods with the rebate's tag, and set isCoinOrWithdrawQueryGoods
}

std::string SampleRebateReply() {
  // UNCONNECTED: WithdrawRebateMgr::EditorJson
  return "";
}

void InstallSampleCashOutReplies() {
  // UNCONNECTED: install the sample cash-out replies of the test mode
}

}  // namespace kalvora
