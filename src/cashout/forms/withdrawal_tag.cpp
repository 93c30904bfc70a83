#include "cashout/forms/withdrawal_tag.hpp"

#include "cashout/catalogue/coin_item_button.hpp"
#include "cashout/catalogue/withdrawal_main.hpp"
#include "core/crypto_prefs.hpp"
#include "engine/base/strings.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/texts/locale_mgr.hpp"

namespace kalvora {

void PopManager::ShowWithdrawalTag(const WithDrawalGoodsData& goodsdata, int countt,
                                   int factoryIndex) {
  ShowDirectly<PopUpUI::WithdrawalTag>(PopType::WithdrawalTag, goodsdata, countt, factoryIndex);
}

namespace PopUpUI {
namespace {

// Stored under the id of timed goods that the player has looked at.
constexpr int kOpenedMark = 10;

void ReportFirstOpening(int goodsId) {
  const std::string key = std::to_string(goodsId);
  if (CryptoPrefs::GetInt(key) != 0) return;
  FinderAndReyunEvent::Ins().FinderDesignEvent("APP_SlotsCashOpen");
  CryptoPrefs::SetInt(key, kOpenedMark);
}

}  // namespace

WithdrawalTag* WithdrawalTag::Show(const WithDrawalGoodsData& goodsdata, int countt,
                                   int factoryIndex) {
  return Open("WithdrawalPanel/WithdrawalTag", [&](WithdrawalTag& popup) {
    popup.m_goodsdata = goodsdata;
    popup.counttime = countt;
    popup.factoryIndex = factoryIndex;
  });
}

void WithdrawalTag::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
}

void WithdrawalTag::OnOK() {
  OnClose();
  PopManager& popups = PopManager::Ins();
  if (m_goodsdata.enable != 1) return popups.ShowLuckTimeResult(false, 0, 0, nullptr, TextDes());
  popups.Show(PopType::WithdrawalPhone, {m_goodsdata, factoryIndex});
}

void WithdrawalTag::Bind(Binder& binder) {
  const auto linkRow = [&binder](const std::string& name, Row& row) {
    binder.Link("row_" + name, row.node);
    binder.Link("value_" + name, row.value);
    binder.Link("img_" + name, row.mark);
  };
  linkRow("coin", coinRow_);
  linkRow("day", dayRow_);
  linkRow("level", levelRow_);
  linkRow("maxFruit", durianRow_);
  binder.Require("okImage", okImage);
  binder.Require("noImage", noImage);
  binder.Link("DesText", DesText);
  binder.Link("DesText2", DesText2);
  binder.Link("remarks", remarks);
  binder.Link("m_countsprite", m_countsprite);
  binder.Link("m_counttext", m_counttext);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
}

void WithdrawalTag::OnCreate() {
  PopUpOf::OnCreate();
  m_CliamButton->onClick.Subscribe(this, &WithdrawalTag::OnOK);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalTag::OnClose);
  SetData();

  m_countsprite->SetActive(counttime > 0);
  if (counttime <= 0) return;
  StartRoutine(SetCountText());
  ReportFirstOpening(m_goodsdata.id);
}

void WithdrawalTag::SetData() {
  const WithdrawalData& player = WithdrawalMain::m_jsonData();
  const bool coinALL = ShowRequirement(coinRow_, player.coin, m_goodsdata.coin);
  const bool DayALL = ShowRequirement(dayRow_, player.active_days, m_goodsdata.active_days);
  const bool LiuLianALL = ShowRequirement(durianRow_, player.durian, m_goodsdata.durian);
  const bool LevelALL = ShowRequirement(levelRow_, player.level, m_goodsdata.level);
  m_CliamButton->interactable = coinALL && DayALL && LiuLianALL && LevelALL;

  DesText->SetText(FillIn(LocaleMgr::withdrawalTag1(), m_goodsdata.name));
  DesText2->SetText(TextDes());
  remarks->SetActive(!DesText2->text().empty());
}

bool WithdrawalTag::ShowRequirement(const Row& row, int owned, int required) const {
  const bool met = owned >= required;
  row.node->SetActive(required > 0);
  row.value->SetText(fmt::format("{}/{}", owned, required));
  row.mark->SetSprite(met ? okImage : noImage);
  return met;
}

std::string WithdrawalTag::TextDes() const {
  std::string joined;
  for (const std::string& remark : m_goodsdata.remarks) joined += remark;
  return joined;
}

Routine WithdrawalTag::SetCountText() {
  for (; counttime >= 0; --counttime) {
    m_counttext->SetText(CountdownText(counttime));
    co_await Seconds{1};
  }
}

}  // namespace PopUpUI
}  // namespace kalvora
