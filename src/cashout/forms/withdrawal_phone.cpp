/*
 * Collects the account details for a payment channel and decides where the cash-out goes. Show
 * copies the goods and the channel into the popup, OnCreate builds the input lines from them, and
 * each edit checks anew whether the claim button can be pressed. OnOK packs the answers into one
 * JSON string and then submits it, hands it to the purse, or reports that the cash does not reach
 * the minimum.
 */
#include "cashout/forms/withdrawal_phone.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cashout/catalogue/withdrawal_main.hpp"
#include "cashout/forms/input_field_item.hpp"
#include "cashout/forms/submit_cash_out.hpp"
#include "cashout/purse/withdrawal_pix.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char pathUI[] = "WithdrawalPanel/WithdrawalPhone";

// Amounts come as text. One that is no number counts as 0, which for a minimum means that there is
// none.
double Cash(std::string_view text) { return ParseNumber<double>(text).value_or(0); }

bool GoesThroughPurse(const WithDrawalPhoneData& channel) {
  // All three must hold: the online switch, the channel's name and the catalogue's own flag.
  return VantorUtils::On(StaticOnlineParams::PixButtonShow) && channel.name == kPixChannel &&
         WithdrawalMain::m_jsonData().pix_purse;
}

}  // namespace

WithdrawalPhone* WithdrawalPhone::Show(const WithDrawalGoodsData& goodsdata, int factoryIndex) {
  const WithdrawalData& catalogue = WithdrawalMain::m_jsonData();
  // An index without a channel falls back to the first one. If that is absent too, no popup opens.
  if (!catalogue.Channel(factoryIndex)) factoryIndex = 0;
  const WithDrawalPhoneData* channel = catalogue.Channel(factoryIndex);
  if (!channel) return nullptr;
  // Filled in through the callback, as OnCreate reads all three to build the form.
  return Open(pathUI, [&](WithdrawalPhone& popup) {
    popup.m_goodsdata = goodsdata;
    popup.m_factor = *channel;
    popup.curFactoryIndex = factoryIndex;
  });
}

void WithdrawalPhone::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
}

void WithdrawalPhone::OnOK() {
  Log::Info("onclick");
  // Taken before the close, while the input lines that hold the answers are still there.
  const std::string extra = ExtraJson();
  OnClose();

  // A channel without a minimum is submitted unchecked. Otherwise the purse is asked first, and
  // the minimum is compared only when the purse is not used: with a minimum of "50", a pay_cash of
  // "80" is submitted, and one of "20" leads to the result popup with the channel's remark.
  if (!IsPix) {
    Submit(extra, InterfaceSceneConst::interfaceSceneWithDrawIsWithdrawalPhone);
  } else if (GoesThroughPurse(m_factor)) {
    PopManager::Ins().ShowWithdrawalPIX(extra, OpenPixType::Phone, &m_goodsdata);
  } else if (Cash(m_goodsdata.pay_cash) >= Cash(m_factor.min_draw_cash)) {
    Submit(extra, InterfaceSceneConst::interfaceSceneWithDrawIsPixWithdrawalPhone);
  } else {
    PopManager::Ins().ShowLuckTimeResult(false, 0, 0, nullptr, m_factor.lt_cash_remark);
  }
}

void WithdrawalPhone::Bind(Binder& binder) {
  binder.Link("amountText", amountText);
  binder.Link("m_paytag1", m_paytag1);
  binder.Link("m_paytag2", m_paytag2);
  binder.Link("lineParent", lineParent);
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
}

void WithdrawalPhone::OnCreate() {
  PopUpOf::OnCreate();
  m_CliamButton->onClick.Subscribe(this, &WithdrawalPhone::OnOK);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalPhone::OnClose);
  amountText->SetText(m_goodsdata.name);
  ShowChannel();
  SetInputItem();
}

// Each of the two channels has a label of its own, and only that of the one that will pay shows.
void WithdrawalPhone::ShowChannel() {
  // Index 0 takes the first label, and any other index the second.
  Text& label = curFactoryIndex == 0 ? *m_paytag1 : *m_paytag2;
  label.SetText(m_factor.name);
  label.node().SetActive(true);
}

void WithdrawalPhone::SetInputItem() {
  Log::Info("SetInputItem: {} lines", m_factor.extra_line.size());
  SetinputItem();
  PopUPMaxEnouch();
  // The remembered texts were filled in before the lines were subscribed to, so the button needs
  // this first check by hand. A form that is already full can be claimed at once.
  End_Value();
}

void WithdrawalPhone::SetinputItem() {
  ClearChilds(*lineParent);
  // Emptied along with the nodes, as its entries refer to the lines just destroyed.
  inputList.clear();
  for (const WithDrawalTagLineData& line : m_factor.extra_line) {
    InputFieldItem* item = InputFieldItem::Create(line, *lineParent);
    // A line that could not be made is left out, and so does not hold up the claim.
    if (!item) continue;
    item->input().onValueChanged.Subscribe(this, &WithdrawalPhone::End_Value);
    inputList.emplace_back(item);
  }
}

void WithdrawalPhone::ClearChilds(Node& parent) { parent.DestroyChildren(); }

// OnOK chooses its route by this flag, so it must be set before the button can be used.
void WithdrawalPhone::PopUPMaxEnouch() { IsPix = Cash(m_factor.min_draw_cash) > 0; }

bool WithdrawalPhone::Input_Value() const {
  // Looks at the typed texts and not at the choices. With no lines at all it is true, and the
  // button can be pressed.
  return std::ranges::none_of(inputList,
                              [](const auto& item) { return item->input().text().empty(); });
}

void WithdrawalPhone::End_Value() {
  Log::Info("End_Value");
  m_CliamButton->interactable = Input_Value();
}

void WithdrawalPhone::AddExtraJson(Json& extrajson) const {
  for (const auto& item : inputList) {
    // Of a field that the server names twice, the first answer stays.
    for (const auto& [field, answer] : item->Answers()) extrajson.emplace(field, answer);
  }
}

std::string WithdrawalPhone::ExtraJson() const {
  Json extrajson = Json::object();
  AddExtraJson(extrajson);
  // A form without answers sends an empty string, not "{}".
  return extrajson.empty() ? "" : WriteJson(extrajson);
}

void WithdrawalPhone::Submit(std::string_view extra, std::string_view scene) const {
  // The category keeps its default, "withdraw", and drawAccount stays empty.
  SubmitCashOut(
      {.goodsId = m_goodsdata.id, .factory = m_factor.name, .extra = extra, .scene = scene});
}

}  // namespace kalvora::PopUpUI
