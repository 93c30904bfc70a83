#include "cashout/forms/submit_cash_out.hpp"

#include "cashout/server/server_withdraw_mgr.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void SubmitCashOut(const CashOutRequest& request) {
  // The spinner comes first, so that even an immediate reply finds it to hide.
  PopManager::Ins().Show(PopType::PopLoadingView);
  ServerWithdrawMgr::withDrawRebatesGoodId() = request.goodsId;
  ServerWithdrawMgr::Post_SubmitWithdrawal(request.goodsId, "", request.drawAccount,
                                           request.factory, request.extra, request.category,
                                           request.scene);
}

}  // namespace kalvora
