/*
 * Fills a price tag from the terms in ServerExchangeMgr and from a picture path that is kept in
 * app-wide state, not in the popup. The path has to be set before SetData, which reads it just
 * once; with no terms the view stays as it is.
 */
#include "cashout/exchange/ex_change_tag.hpp"

#include "cashout/exchange/item_icon.hpp"
#include "cashout/exchange/server_exchange_mgr.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::PopUpUI {
namespace {

struct TagState {
  std::string path;
};

// `row` is made from Exchange/Requirement.
void ShowRequirement(Node& row, int have, int need) {
  // A need of 0 or less hides the whole row.
  row.SetActive(need > 0);
  row.FindBelow("count")->Get<Text>()->SetText(fmt::format("{}/{}", have, need));
  // Exactly one of the two marks shows: 3 of 5 shows notMet, and 5 of 5 shows met.
  row.FindBelow("met")->SetActive(have >= need);
  row.FindBelow("notMet")->SetActive(have < need);
}

}  // namespace

std::string& ExChangeTag::path() { return AppState<TagState>().path; }

void ExChangeTag::SetData() {
  const auto& terms = ServerExchangeMgr::Ins()->dataTagGoods;
  if (!terms) return;
  picture->SetPath(path() + "Icon");
  amountText->SetText("X " + terms->amount);
  balanceText->SetText(std::to_string(terms->balance));
  ShowRequirement(*durianRow, terms->durian, terms->need_durian);
  ShowRequirement(*activeDayRow, terms->active_day, terms->need_active_day);
}

void ExChangeTag::Bind(Binder& binder) {
  ExchangePopUp::Bind(binder);
  binder.Link("picture", picture);
  binder.Link("amountText", amountText);
  binder.Link("balanceText", balanceText);
  binder.Link("durianRow", durianRow);
  binder.Link("activeDayRow", activeDayRow);
}

}  // namespace kalvora::PopUpUI
