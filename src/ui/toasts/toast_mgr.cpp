#include "ui/toasts/toast_mgr.hpp"

#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "ui/toasts/cpt_toast.hpp"

namespace kalvora {

void ToastMgr::SetOpen(std::string_view noticeStr) {
  SetOpen(noticeStr, W::CptToast::ReadingSeconds(noticeStr));
}

void ToastMgr::SetOpen(std::string_view noticeStr, float seconds) {
  SetClose();
  panel = Instantiate(*toast_).Get<W::CptToast>();
  panel->SetText(noticeStr);
  panel->SetActive(true, seconds);
}

void ToastMgr::SetOpen_Constant(std::string_view noticeStr) {
  SetOpen(noticeStr, W::CptToast::kConstantSeconds);
}

// One that has hidden itself goes too, or they would pile up in the scene.
void ToastMgr::SetClose() {
  if (panel) panel->node().Destroy();
}

void ToastMgr::Bind(Binder& binder) { binder.Require("toast", toast_); }

}  // namespace kalvora
