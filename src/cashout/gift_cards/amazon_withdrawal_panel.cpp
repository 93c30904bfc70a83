#include "cashout/gift_cards/amazon_withdrawal_panel.hpp"

#include "cashout/catalogue/coin_item_button.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/util/u_hierarchy.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/tools.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char pathUI[] = "WithdrawalPanel/AmazonWithdrawalPanel";
constexpr int kCardSlots = 6;

}  // namespace

AmazonWithdrawalPanel* AmazonWithdrawalPanel::Show() { return Open(pathUI); }

void AmazonWithdrawalPanel::SetClose() {
  if (instance()) instance()->OnClose();
}

Action AmazonWithdrawalPanel::m_OnBuyRefresh() {
  if (!instance()) return nullptr;
  return {instance(), &AmazonWithdrawalPanel::OnBuyRefresh};
}

void AmazonWithdrawalPanel::RefreshUI() {
  OnCreatItem();
  OnBuyRefresh();
}

void AmazonWithdrawalPanel::OnBuyRefresh() {
  const Ref server = ServerWithdrawMgr::Ins();
  itemOneable(server->amzoneGoods);
  amzonCountText->SetText("X " + Tools::OnValueThousandBits(server->dataGoods.durian));
}

void AmazonWithdrawalPanel::OnCreatItem() {
  DestroyAllItem();
  for (int slot = 0; slot < kCardSlots; ++slot) {
    const Node& card = InstantiateInactive(CoinItemButton::kView, cardParent);
    m_itemcardButton.emplace_back(card.Get<CoinItemButton>());
  }
}

void AmazonWithdrawalPanel::DestroyAllItem() {
  W::U_Hierarchy::DestoryAllSon(cardParent);
  m_itemcardButton.clear();
}

void AmazonWithdrawalPanel::itemOneable(const std::vector<WithDrawalGoodsData>& amzonGoods) {
  for (std::size_t slot = 0; slot < m_itemcardButton.size(); ++slot) {
    CoinItemButton& card = *m_itemcardButton[slot];
    card.node().SetActive(false);
    if (slot >= amzonGoods.size()) continue;
    card.SetData(amzonGoods[slot], WithDrawGoodsType::draw_gift_card);
    card.node().SetActive(true);
  }
  emptyNote->SetActive(amzonGoods.empty());
}

void AmazonWithdrawalPanel::OnClose() {
  PopUp::OnClose();
  Log::Info("OnClose");
}

void AmazonWithdrawalPanel::OnOK() {
  Log::Info("onclick");
  OnClose();
}

void AmazonWithdrawalPanel::Bind(Binder& binder) {
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("amzonCountText", amzonCountText);
  binder.Link("cardParent", cardParent);
  binder.Link("emptyNote", emptyNote);
}

void AmazonWithdrawalPanel::OnCreate() {
  PopUpOf::OnCreate();
  m_CloseButton->onClick.Subscribe(this, &AmazonWithdrawalPanel::OnClose);
  RefreshUI();
}

}  // namespace kalvora::PopUpUI
