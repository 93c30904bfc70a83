/*
 * Each click is passed straight on to one static call, so the buttons hold no state of their own.
 */
#include "ui/settings/link_buttons.hpp"

#include "engine/base/log.hpp"
#include "sdk/vantor_utils.hpp"
#include "sdk/views/follow_us_view.hpp"

namespace kalvora {

void PrivacyPolicyButton::OnClick() {
  Log::Info("Privacy button clicked");
  VantorUtils::OpenPrivacyURL();
}

void FeedbackButton::OnClick() { VantorUtils::OpenReviewURL(); }

void FollowUsButton::OnClick() { FollowUsView::Show(); }

}  // namespace kalvora
