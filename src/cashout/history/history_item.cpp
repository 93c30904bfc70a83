#include "cashout/history/history_item.hpp"

#include "cashout/history/withdrawal_history.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui/texts/text_expand.hpp"

namespace kalvora {
namespace {

constexpr Color colorGreen = Color::FromBytes(0x01, 0xE8, 0x06);
constexpr Color colorRed = Color::FromBytes(0xFF, 0x29, 0x2C);
constexpr Color colorBrown = Color::FromBytes(0xBF, 0x82, 0x6F);

struct StatusLook {
  Color color;
  const char* icon;
  bool hasDetail = false;
};

StatusLook LookOf(int status_int) {
  switch (status_int) {
    case 4:
    case 5:
    case 9:
      return {colorGreen, "art/icons/success"};
    case 8:
    case 10:
      return {colorRed, "art/icons/error", true};
    default:
      return {colorBrown, "art/icons/clock"};
  }
}

}  // namespace

void HistoryItem::SetData(const std::string& time, const std::string& coin, const std::string& des,
                          const std::string& remark, int status_int) {
  DesText->SetText(time);
  DesText1->SetText(coin);
  DesText2->SetText(des);
  remark_ = remark;

  const StatusLook look = LookOf(status_int);
  DesText2->SetColor(look.color);
  statusIcon->SetSprite(LoadSprite(look.icon));
  btnShowDetail->node().SetActive(look.hasDetail);
  textExpand->SetEnabled(look.hasDetail);
  statusButton->interactable = look.hasDetail;
}

Vec2 HistoryItem::DetailPosition() const { return btnShowDetail->transform().Position(); }

void HistoryItem::BtnShowDetail() {
  if (auto* history = PopUpUI::WithdrawalHistory::instance()) history->SetActiveFailDetial(*this);
}

void HistoryItem::Bind(Binder& binder) {
  binder.Link("DesText", DesText);
  binder.Link("DesText1", DesText1);
  binder.Link("DesText2", DesText2);
  binder.Link("DesText2", statusButton);
  binder.Link("DesText2", textExpand);
  binder.Link("statusIcon", statusIcon);
  binder.Link("btnShowDetail", btnShowDetail);
}

void HistoryItem::OnCreate() {
  btnShowDetail->onClick.Subscribe(this, &HistoryItem::BtnShowDetail);
  statusButton->onClick.Subscribe(this, &HistoryItem::BtnShowDetail);
}

}  // namespace kalvora
