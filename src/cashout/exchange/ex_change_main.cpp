/*
 * Builds one icon per prize from the exchange's goods list and shows the picture and progress of
 * the prize in view. OnCreate copies the list, fills the pages and shows the first prize; after
 * that, page changes call SetData with the page's index.
 */
#include "cashout/exchange/ex_change_main.hpp"

#include "cashout/exchange/item_icon.hpp"
#include "cashout/exchange/prize_progress.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"
#include "ui/widgets/page_scroll_rect.hpp"

namespace kalvora::PopUpUI {

void ExChangeMain::SetData(int index) {
  // Covers the empty list too: OnCreate passes 0, which is not below a size of 0.
  if (index < 0 || index >= std::ssize(goods_)) return;
  const ExchangeGoodsList& goods = goods_[index];
  prize->SetPicture(goods.goods_name);
  prize->SetProgress(goods.goods_name, goods.progress0000);
}

void ExChangeMain::Bind(Binder& binder) {
  ExchangePopUp::Bind(binder);
  binder.Link("prize", prize);
  binder.Link("pages", pages);
  binder.Link("content", content);
  binder.Link("shelf", shelf);
  binder.Link("arrowStops", arrowStops);
}

void ExChangeMain::OnCreate() {
  ExchangePopUp::OnCreate();
  // A reply that has not come counts as an empty list, which hides the shelf.
  goods_ = ServerExchangeMgr::Ins()->dataGoods.value_or(ExchangeGoods{}).list;
  for (const ExchangeGoodsList& goods : goods_) {
    Instantiate("Exchange/ItemIcon", content).Get<ItemIcon>()->SetData(goods.goods_name);
  }
  shelf->SetActive(!goods_.empty());
  pages->SetNextButton(goods_.size() != 1);
  arrowStops->SetActive(goods_.size() > 1);
  SetData(0);
  pages->OnPageChanged().Subscribe(this, &ExChangeMain::SetData);
}

}  // namespace kalvora::PopUpUI
