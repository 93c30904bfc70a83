#include "ui/toasts/notify_mgr.hpp"

#include "engine/templates/binder.hpp"
#include "ui/toasts/cpt_toast.hpp"

namespace kalvora {
namespace {

constexpr float kAdFailureSeconds = 1.5f;

}  // namespace

void NotifyMgr::SetOpen(std::string_view noticeStr) {
  SetOpen(noticeStr, W::CptToast::ReadingSeconds(noticeStr));
}

void NotifyMgr::SetOpen(std::string_view noticeStr, float seconds) {
  noticeUI->SetActive(true, seconds);
  noticeUI->SetText(noticeStr);
}

void NotifyMgr::SetOpen_Constant(std::string_view noticeStr) {
  SetOpen(noticeStr, W::CptToast::kConstantSeconds);
}

void NotifyMgr::SetLoadAdFail() {
  SetOpen("Ads loading failed. Please try again later.", kAdFailureSeconds);
}

void NotifyMgr::SetClose() {
  if (!noticeUI->node().IsActive()) return;
  noticeUI->SetText("");
  noticeUI->SetActive(false);
}

void NotifyMgr::Bind(Binder& binder) { binder.Link("noticeUI", noticeUI); }

}  // namespace kalvora
