#include "ui/toasts/cpt_toast.hpp"

#include "core/util/u_string.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"

namespace kalvora::W {
namespace {

constexpr float kSecondsPerByte = 0.1f;

}  // namespace

float CptToast::ReadingSeconds(std::string_view text) {
  return static_cast<float>(U_String::GetByteLength(text)) * kSecondsPerByte;
}

void CptToast::SetActive(bool active) {
  if (active) return ShowFor(timerInterval);
  timer = 0;
  activeByMethord = false;
  node().SetActive(false);
}

void CptToast::SetActive(bool active, float hideTimer) {
  if (active) return ShowFor(hideTimer);
  SetActive(false);
  if (isDestory) node().Destroy();
}

void CptToast::SetText(std::string_view text) {
  if (Text* label = node().GetInChildren<Text>(Among::All)) label->SetText(std::string(text));
}

void CptToast::Bind(Binder& binder) {
  binder.Read("timerInterval", timerInterval);
  binder.Read("isDestory", isDestory);
}

void CptToast::OnEnable() {
  if (!activeByMethord) timer = timerInterval;
}

void CptToast::OnDisable() { activeByMethord = false; }

void CptToast::FixedUpdate() {
  timer -= Time::FixedDelta();
  if (timer <= 0) node().SetActive(false);
}

void CptToast::ShowFor(float seconds) {
  activeByMethord = true;
  timer = seconds;
  node().SetActive(true);
  node().MoveToFront();
}

}  // namespace kalvora::W
