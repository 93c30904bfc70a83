/*
 * Runs a popup with two buttons: one opens the home page and leaves the popup up, the other
 * destroys its node, so that the next Show builds a new copy.
 */
#include "sdk/views/follow_us_view.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "sdk/vantor_utils.hpp"
#include "sdk/views/open_view.hpp"

namespace kalvora {

void FollowUsView::Show() { OpenView<FollowUsView>::FindOrOpen(); }

void FollowUsView::OpenVantorURL() { VantorUtils::OpenVantorURL(); }

void FollowUsView::OnOK() { node().Destroy(); }

void FollowUsView::Bind(Binder& binder) {
  binder.Link("visitButton", visitButton);
  binder.Link("okButton", okButton);
}

void FollowUsView::OnCreate() {
  visitButton->onClick.Subscribe(this, &FollowUsView::OpenVantorURL);
  okButton->onClick.Subscribe(this, &FollowUsView::OnOK);
}

}  // namespace kalvora
