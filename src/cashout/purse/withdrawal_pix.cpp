/*
 * Opens the PIX popup with the filled-in form and an optional goods item, draws the purse from the
 * catalogue's data, and hands the player's choice to SubmitCashOut. OnCreate reads what the
 * callback in Show stores, so that callback has to run first. The purse is drawn once, at
 * creation, so a changed amount shows up on the next opening.
 */
#include "cashout/purse/withdrawal_pix.hpp"

#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/forms/submit_cash_out.hpp"
#include "core/crypto_prefs.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"
#include "ui/widgets/gauge.hpp"

namespace kalvora {

void PopManager::ShowWithdrawalPIX(const std::string& json, OpenPixType type,
                                   const WithDrawalGoodsData* goodsData) {
  ShowDirectly<PopUpUI::WithdrawalPIX>(PopType::WithdrawalPIX, json, type, goodsData);
}

namespace PopUpUI {
namespace {

constexpr char pathUi[] = "WithdrawalPanel/WithdrawalPIX";
constexpr char kOpenedKey[] = "openWithdrawalPIX";

void ReportFirstOpening() {
  if (CryptoPrefs::GetInt(kOpenedKey) != 0) return;
  FinderAndReyunEvent::Ins().FinderDesignEvent("APP_PixOpen");
  CryptoPrefs::SetInt(kOpenedKey, 1);
}

}  // namespace

WithdrawalPIX* WithdrawalPIX::Show(const std::string& json, OpenPixType type,
                                   const WithDrawalGoodsData* goodsData) {
  return Open(pathUi, [&](WithdrawalPIX& popup) {
    popup.m_goodsjsondata = json;
    popup.m_type = type;
    // The popup keeps its own copy, so the caller's goods need not outlive this call; null leaves
    // m_goodsdata empty.
    if (goodsData) popup.m_goodsdata = *goodsData;
  });
}

void WithdrawalPIX::OnClose() {
  PopUp::OnClose();
  Log::Info("OnClose");
}

void WithdrawalPIX::OnAdd() {
  if (m_goodsdata) Submit(m_goodsdata->id, "draw2purse", "APP_PixDeposit");
}

// Taking money out of the purse names no catalogue item, so the id is 0.
void WithdrawalPIX::OnOK() { Submit(0, "purse2draw", "APP_PixTake"); }

void WithdrawalPIX::Bind(Binder& binder) {
  binder.Link("gaugeX", gaugeX);
  binder.Link("m_gaugeText", m_gaugeText);
  binder.Link("m_progresstext", m_progresstext);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
  binder.Link("m_AddButton", m_AddButton);
}

void WithdrawalPIX::OnCreate() {
  PopUpOf::OnCreate();
  m_AddButton->onClick.Subscribe(this, &WithdrawalPIX::OnAdd);
  m_CliamButton->onClick.Subscribe(this, &WithdrawalPIX::OnOK);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalPIX::OnClose);

  ShowPurse();
  m_AddButton->node().SetActive(m_type != OpenPixType::Main);
  m_gaugeText->node().SetActive(m_goodsdata.has_value());
  if (m_goodsdata) {
    m_gaugeText->SetText(FillIn(LocaleMgr::withdrawalPixDeposit(), m_goodsdata->name));
  }
  ReportFirstOpening();
}

void WithdrawalPIX::ShowPurse() {
  const auto purse = WithdrawalMain::m_jsonData().pix_purse.value_or(WithDrawalPixPurseData{});
  // Text that is no number counts as 0: an empty bar and a claim button that can't be pressed.
  const double progress = ParseNumber<double>(purse.progress).value_or(0);
  // Clamped for the bar alone: 1.2 draws a full bar, and the claim below still tests the unclamped
  // 1.2.
  gaugeX->Initialize(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
  m_progresstext->SetText(
      fmt::format("{0}{1}/{0}{2}", purse.currency, purse.purse_cash, purse.min_draw_cash));
  m_CliamButton->interactable = progress >= 1;
}

void WithdrawalPIX::Submit(int goodsId, std::string_view category, const std::string& designEvent) {
  // Closing comes first, yet m_goodsjsondata is read afterwards, so OnClose must leave the popup's
  // fields alive.
  OnClose();
  SubmitCashOut({.goodsId = goodsId,
                 .factory = kPixChannel,
                 .extra = m_goodsjsondata,
                 .category = category,
                 .scene = InterfaceSceneConst::interfaceSceneWithDrawWithdrawalPIX});
  FinderAndReyunEvent::Ins().FinderDesignEvent(designEvent);
}

}  // namespace PopUpUI
}  // namespace kalvora
