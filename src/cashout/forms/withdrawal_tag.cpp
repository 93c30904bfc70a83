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

constexpr char path[] = "WithdrawalPanel/WithdrawalTag";

// Stored under the id of timed goods that the player has looked at. The prefix keeps the id apart
// from the game's own keys, such as the days of the year that count the days played.
constexpr int kOpenedMark = 10;

void ReportFirstOpening(int goodsId) {
  const std::string key = "withdrawGoodsOpened_" + std::to_string(goodsId);
  if (CryptoPrefs::GetInt(key) != 0) return;
  FinderAndReyunEvent::Ins().FinderDesignEvent("APP_SlotsCashOpen");
  CryptoPrefs::SetInt(key, kOpenedMark);
}

}  // namespace

WithdrawalTag* WithdrawalTag::Show(const WithDrawalGoodsData& goodsdata, int countt,
                                   int factoryIndex) {
  return Open(path, [&](WithdrawalTag& popup) {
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
  if (m_goodsdata.enable != 1) return popups.ShowLuckTimeResult(false, 0, 0, nullptr, des2text);
  popups.Show(PopType::WithdrawalPhone, {m_goodsdata, factoryIndex});
}

void WithdrawalTag::Bind(Binder& binder) {
  binder.Link("row_coin", m_Tagtoggle[0]);
  binder.Link("value_coin", value_coin);
  binder.Link("img_coin", img_coin);
  binder.Link("row_day", m_Tagtoggle[1]);
  binder.Link("value_day", value_day);
  binder.Link("img_day", img_day);
  binder.Link("row_level", m_Tagtoggle[2]);
  binder.Link("value_level", value_level);
  binder.Link("img_level", img_level);
  binder.Link("row_maxFruit", m_Tagtoggle[3]);
  binder.Link("value_maxFruit", value_maxFruit);
  binder.Link("img_maxFruit", img_maxFruit);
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
  SetTagImage();
  SetImage();
  m_CliamButton->interactable = coinALL && DayALL && LiuLianALL && LevelALL;
}

// What the goods do not ask for has no row.
void WithdrawalTag::SetTagImage() {
  const std::array required{m_goodsdata.coin, m_goodsdata.active_days, m_goodsdata.level,
                            m_goodsdata.durian};
  for (std::size_t row = 0; row < required.size(); ++row) {
    m_Tagtoggle[row]->SetActive(required[row] > 0);
  }
}

void WithdrawalTag::SetImage() {
  const WithdrawalData& player = WithdrawalMain::m_jsonData();
  coinALL = ShowRequirement(*value_coin, *img_coin, player.coin, m_goodsdata.coin);
  DayALL = ShowRequirement(*value_day, *img_day, player.active_days, m_goodsdata.active_days);
  LiuLianALL = ShowRequirement(*value_maxFruit, *img_maxFruit, player.durian, m_goodsdata.durian);
  LevelALL = ShowRequirement(*value_level, *img_level, player.level, m_goodsdata.level);

  DesText->SetText(FillIn(LocaleMgr::withdrawalTag1(), m_goodsdata.name));
  des2text = TextDes();
  DesText2->SetText(des2text);
  remarks->SetActive(!des2text.empty());
}

bool WithdrawalTag::ShowRequirement(Text& value, Image& mark, int owned, int required) const {
  const bool met = owned >= required;
  value.SetText(fmt::format("{}/{}", owned, required));
  mark.SetSprite(met ? okImage : noImage);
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
