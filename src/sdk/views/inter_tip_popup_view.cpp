#include "sdk/views/inter_tip_popup_view.hpp"

#include "sdk/log_tool.hpp"
#include "sdk/views/open_view.hpp"

namespace kalvora {
namespace {

constexpr float kShownSeconds = 1.2f;

}  // namespace

void InterTipPopupView::Show(Action closeCallback) {
  LogTool::DebugLog("InterTipPopupView Show .");
  OpenView<InterTipPopupView>::FindOrOpen().s_closeCallback = std::move(closeCallback);
}

void InterTipPopupView::Hide() {
  InterTipPopupView* view = OpenView<InterTipPopupView>::Find();
  if (!view) return;
  // Closed first, so that a notice which the callback opens is a new one.
  view->node().Destroy();
  view->s_closeCallback();
}

void InterTipPopupView::Start() {
  LogTool::DebugLog("InterTipPopupView Start .");
  StartRoutine(HideAfterAMoment());
}

Routine InterTipPopupView::HideAfterAMoment() {
  co_await Seconds{kShownSeconds};
  Hide();
}

}  // namespace kalvora
