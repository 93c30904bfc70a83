/*
 * Keeps one spinner, shows and hides it, and takes it down after 15 seconds if nobody else has.
 * Hide without an instance only logs.
 */
#include "ui/loading/pop_loading_view.hpp"

#include "ui/popups/pop_manager.hpp"
#include "ui/ports.hpp"

namespace kalvora {
namespace PopUpUI {
namespace {

constexpr float kPatienceSeconds = 15;

}  // namespace

bool PopLoadingView::BoolPop() {
  return instance() && instance()->node().IsActive() && PopUpOf::BoolPop();
}

PopLoadingView* PopLoadingView::Show() {
  PopLoadingView* spinner = instance();
  if (!spinner) return Open("Vantor/PopLoadingView");
  // Activating the node brings on OnEnable, which starts a new wait, so a spinner shown again does
  // not inherit the time already spent.
  spinner->node().SetActive(true);
  spinner->OnShow();
  return spinner;
}

void PopLoadingView::Hide() {
  if (!instance()) return Log::Info("PopLoadingView instance == null");
  instance()->OnHide();
}

// A reply that comes later still counts.
Routine PopLoadingView::GiveUpWhenOverdue() {
  co_await Seconds{kPatienceSeconds};
  ToastLostReply();
  OnHide();
}

}  // namespace PopUpUI

void PopManager::HidePopLoadingView() { PopUpUI::PopLoadingView::Hide(); }

}  // namespace kalvora
