/*
 * Fades a canvas group in and out, and ties the node to the data hub's earning switch. The
 * background and title take the switch's value once, at creation; after Start, a change of the
 * switch can hide the node but never show it again.
 */
#include "board/guide/tutorial_control.hpp"

#include "core/game_data_manager.hpp"
#include "engine/animation/tween.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kalvora {
namespace {

constexpr float kFadeSeconds = 1;

DataBool& EarningSwitch() { return GameDataManager::Instance().OnlineEarningSwitch; }

}  // namespace

void TutorialControl::Bind(Binder& binder) {
  binder.Link("canvasGroup", canvasGroup);
  binder.Link("goBg", goBg);
  binder.Link("goTitle", goTitle);
}

void TutorialControl::OnCreate() {
  goBg->SetActive(EarningSwitch().value());
  goTitle->SetActive(EarningSwitch().value());
}

void TutorialControl::Start() {
  EarningSwitch().OnValueChanged.Subscribe(this, &TutorialControl::OnValueChangedBool);
  // Checks the present value too, so a switch that is already off hides the node at once.
  OnValueChangedBool();
}

void TutorialControl::OnValueChangedBool() {
  if (!EarningSwitch().value()) node().SetActive(false);
}

void TutorialControl::Hide() { Tween::Fade(*canvasGroup, 0, kFadeSeconds).SetEase(Ease::InQuad); }

void TutorialControl::Show() { Tween::Fade(*canvasGroup, 1, kFadeSeconds).SetEase(Ease::Linear); }

}  // namespace kalvora
