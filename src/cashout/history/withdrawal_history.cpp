#include "cashout/history/withdrawal_history.hpp"

#include <algorithm>

#include "cashout/history/history_item.hpp"
#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/util/date_time.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr float kTapGuardSeconds = 0.5f;
// The days that the years 1 to 9999 hold in every time zone, in unix seconds.
constexpr std::int64_t kEarliestTimeStamp = -62'135'510'400;
constexpr std::int64_t kLatestTimeStamp = 253'402'214'400;

}  // namespace

WithdrawalHistory* WithdrawalHistory::Show() { return Open(path); }

std::string WithdrawalHistory::GetTime(std::int64_t TimeStamp) {
  const std::chrono::seconds local{std::clamp(TimeStamp, kEarliestTimeStamp, kLatestTimeStamp) +
                                   Time::UtcOffsetSeconds()};
  return ReplaceAll(DateText(DateTime{local}), "-", "/");
}

void WithdrawalHistory::SetActiveFailDetial(HistoryItem& item) {
  Log::Info("SetActiveFailDetial");
  Node& bubble = transFailDetial->node();
  bubble.parent()->transform().SetPosition(item.DetailPosition());
  bubble.SetActive(clickFailItem != &item || !bubble.IsActive());
  clickFailItem = &item;
  textFailDetial->SetText(item.remark());

  timerIsInClick.Cancel();
  timerIsInClick = Timer::After(kTapGuardSeconds, {this, [] {}});
}

void WithdrawalHistory::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
}

void WithdrawalHistory::OnOK() {
  Log::Info("onclick");
  OnClose();
}

void WithdrawalHistory::Bind(Binder& binder) {
  binder.Link("m_ScrollRect", m_ScrollRect);
  binder.Link("DesText", DesText);
  binder.Link("emptyNote", emptyNote);
  binder.Link("transFailDetial", transFailDetial);
  binder.Link("textFailDetial", textFailDetial);
  binder.Link("m_CloseButton", m_CloseButton);
}

void WithdrawalHistory::OnCreate() {
  PopUpOf::OnCreate();
  transFailDetial->onClick.Subscribe(this, &WithdrawalHistory::DismissFailDetial);
  m_ScrollRect->onScrolled.Subscribe(this, &WithdrawalHistory::DismissFailDetial);
  m_CloseButton->onClick.Subscribe(this, &WithdrawalHistory::OnClose);
  DesText->SetText("100/200");

  const auto& entries = Ref(ServerWithdrawMgr::Ins())->dataHistory.list;
  for (const WithdrawHistorydatalist& entry : entries) Onitem(entry);
  emptyNote->SetActive(entries.empty());
}

void WithdrawalHistory::Onitem(const WithdrawHistorydatalist& entry) {
  const Node& row = Instantiate("WithdrawalPanel/HistoryItem", &m_ScrollRect->content());
  Ref(row.Get<HistoryItem>())
      ->SetData(GetTime(entry.time_stamp), entry.amount, entry.status, entry.remark,
                entry.status_int);
}

void WithdrawalHistory::DismissFailDetial() {
  if (!isInClicking()) transFailDetial->node().SetActive(false);
}

}  // namespace kalvora::PopUpUI
