/*
 * Makes the overlay on the first Show, and from then on only switches its node on and off through
 * a reference in app state.
 */
#include "ui/loading/pop_ad_loading_view.hpp"

#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace PopUpUI {
namespace {

Ref<PopADLoadingView>& Instance() { return AppState<Ref<PopADLoadingView>>(); }

}  // namespace

void PopADLoadingView::Show() {
  if (!Instance()) Instantiate("Vantor/PopADLoadingView");
  // Relies on OnCreate having filled Instance() during the Instantiate above.
  Instance()->node().SetActive(true);
}

void PopADLoadingView::Hide() {
  if (Instance()) Instance()->node().SetActive(false);
}

void PopADLoadingView::OnCreate() { Instance() = this; }

}  // namespace PopUpUI

void PopManager::HidePopadLoadingView() { PopUpUI::PopADLoadingView::Hide(); }

}  // namespace kalvora
