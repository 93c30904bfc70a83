/*
 * Copies the offer held by ServerExchangeMgr into a prize's line and bar. With no offer SetData
 * changes nothing, and the template's own content stays.
 */
#include "cashout/exchange/ex_change_star.hpp"

#include "cashout/exchange/prize_progress.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"

namespace kalvora::PopUpUI {

void ExChangeStar::SetData() {
  const auto& offer = ServerExchangeMgr::Ins()->dataPopup;
  if (offer)
    prize->SetProgress(PrizeWithAmount(offer->goods_cate, offer->amount), offer->after_progress);
}

void ExChangeStar::Bind(Binder& binder) {
  ExchangePopUp::Bind(binder);
  binder.Link("prize", prize);
}

}  // namespace kalvora::PopUpUI
