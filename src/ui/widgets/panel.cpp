/*
 * Opens and closes panels in two separate ways. The member functions switch the node on or off at
 * once and record that in isActive_, while the static ones only animate a mask and a panel that
 * the caller passes in. The static ones touch neither isActive_ nor the active state of the nodes,
 * so that is left to the caller, for instance in onEnd.
 */
#include "ui/widgets/panel.hpp"

#include "core/util/u_ui_rect.hpp"
#include "engine/animation/tween.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui/main_screen/ui_mgr.hpp"

namespace kalvora {
namespace {

// Tweens left from an opening or closing that still runs would pull the same values in another
// direction.
void StopTweens(const CanvasGroup& mask, const Node& panel) {
  Tween::KillAll(&mask);
  Tween::KillAll(&panel);
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (Node* node : nodes) {
    if (node) node->SetActive(active);
  }
}

}  // namespace

void Panel::SetActive_Panel(bool active) {
  if (active) {
    SetOpen(/*isToLast=*/false);
  } else {
    SetClose();
  }
}

void Panel::SetOpen(bool isToLast) {
  isActive_ = true;
  node().SetActive(true);
  if (isToLast) node().MoveToFront();
}

void Panel::SetClose() {
  isActive_ = false;
  node().SetActive(false);
}

// Goes by the flag and not by the node, so a template that sets isActive has its panel closed by
// the first switch.
void Panel::SetSwitch() { SetActive_Panel(!isActive_); }

void Panel::ResetState() {
  Log::Info("{}ResetState()", node().name());
  SetAllActive(defaultShow, true);
  // Hiding comes second, so a node in both lists ends up hidden.
  SetAllActive(defaultHide, false);
}

void Panel::SetOpenFrom(CanvasGroup& mask, Node& panel, const Node& source, Action onEnd,
                        float duration, float maskEndAlpha) {
  StopTweens(mask, panel);
  mask.SetAlpha(0);
  Tween::Fade(mask, maskEndAlpha, duration);
  // The start is a world position, while the tween below ends at the anchored position zero,
  // wherever the source stands.
  panel.transform().SetPosition(source.transform().Position());
  panel.transform().localScale = {};
  Tween::AnchoredPosition(panel, {}, duration);
  Tween::Scale(panel, 1, duration).OnComplete(std::move(onEnd));
}

void Panel::SetClosTo(CanvasGroup& mask, Node& panel, const Node& target, Action onEnd,
                      float duration) {
  StopTweens(mask, panel);
  Tween::Fade(mask, 0, duration);
  Tween::Position(panel, target.transform().Position(), duration);
  Tween::Scale(panel, 0, duration).OnComplete(std::move(onEnd));
}

void Panel::Bind(Binder& binder) {
  binder.Read("isActive", isActive_);
  binder.Link("defaultShow", defaultShow);
  binder.Link("defaultHide", defaultHide);
}

void PanelMask::SetToUimgrAlpha() {
  Image* image = node().Get<Image>();
  if (!image) return;
  image->SetColor(kBlack);
  W::U_UiRect::SetFade(*image, UIMgr::maskAlpha);
}

}  // namespace kalvora
