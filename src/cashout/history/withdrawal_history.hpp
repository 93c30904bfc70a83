// The player's past cash-outs, as the history reply lists them. A tap on a failed one opens a
// bubble that says why.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/timer.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class HistoryItem;
class ScrollView;
class Text;
struct WithdrawHistorydatalist;

namespace PopUpUI {

class WithdrawalHistory final : public PopUpOf<WithdrawalHistory> {
 public:
  static WithdrawalHistory* Show();

  // Unix seconds as the device's local time: "2027/01/15 08:00:00".
  static std::string GetTime(std::int64_t TimeStamp);

  // Shows the row's remark in the bubble; for the row that had it last, toggles the bubble.
  void SetActiveFailDetial(HistoryItem& item);

  void OnClose() override;
  void OnOK();

 private:
  static constexpr char path[] = "WithdrawalPanel/WithdrawalHistory";

  void Bind(Binder& binder) override;
  void OnCreate() override;

  void Onitem(const WithdrawHistorydatalist& entry);
  void DismissFailDetial();
  bool isInClicking() const { return timerIsInClick.IsRunning(); }

  Ref<ScrollView> m_ScrollRect;
  Ref<Text> DesText;  // A fixed caption, which the view keeps hidden.
  Ref<Node> emptyNote;
  Ref<Button> transFailDetial;  // The bubble. Its parent is the spot at which it points.
  Ref<Text> textFailDetial;
  Ref<Button> m_CloseButton;

  Ref<HistoryItem> clickFailItem;
  // Runs for a moment after a tap on a row, so that a list that still drifts leaves the bubble up.
  Timer timerIsInClick;
};

}  // namespace PopUpUI
}  // namespace kalvora
