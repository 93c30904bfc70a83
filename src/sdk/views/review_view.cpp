/*
 * Puts up the review request and hands control back to the caller when it ends. Both buttons
 * finish in OnCancel, which runs the stored callback and then destroys the view's node.
 */
#include "sdk/views/review_view.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "sdk/vantor_utils.hpp"
#include "sdk/views/open_view.hpp"

namespace kalvora {

void ReviewView::Show(Action closeCallback) {
  if (!VantorUtils::FirstShowReview()) return;
  OpenView<ReviewView>::FindOrOpen().closeCallback_ = std::move(closeCallback);
  VantorUtils::AddReviewLog();
}

void ReviewView::OnGoReivew() {
  VantorUtils::OpenReviewURL();
  OnCancel();
}

void ReviewView::OnCancel() {
  // Comes before Destroy because the callback is stored in this component.
  closeCallback_();
  node().Destroy();
}

void ReviewView::Bind(Binder& binder) {
  binder.Link("reviewButton", reviewButton);
  binder.Link("cancelButton", cancelButton);
}

void ReviewView::OnCreate() {
  reviewButton->onClick.Subscribe(this, &ReviewView::OnGoReivew);
  cancelButton->onClick.Subscribe(this, &ReviewView::OnCancel);
}

}  // namespace kalvora
