/*
 * Shows one question at a time, with a text, a choice of buttons and a callback for yes. Show
 * fills the open popup or a new one. Both yes buttons lead to Confirm, while cancel and close only
 * destroy the node.
 */
#include "sdk/views/popup_view.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "sdk/views/open_view.hpp"

namespace kalvora {

PopupView* PopupView::instance() { return OpenView<PopupView>::Find(); }

PopupView& PopupView::Show(Action callback, bool withCloseButton, const std::string& description,
                           bool singleButton) {
  PopupView& view = OpenView<PopupView>::FindOrOpen();
  // If the popup was already open, its earlier callback is dropped without being run.
  view.s_callback = std::move(callback);
  view.closeButton->node().SetActive(withCloseButton);
  view.descriptionText->SetText(description);
  // Either a single yes, or a yes beside a cancel; the close button is chosen separately.
  view.yesBtn01->node().SetActive(singleButton);
  view.yesBtn02->node().SetActive(!singleButton);
  view.cancelBtn02->node().SetActive(!singleButton);
  return view;
}

void PopupView::OnOK() { s_callback(); }

// Runs no callback, so the caller is not told that the player declined.
void PopupView::OnClose() { node().Destroy(); }

void PopupView::Bind(Binder& binder) {
  binder.Link("closeButton", closeButton);
  binder.Link("yesBtn01", yesBtn01);
  binder.Link("yesBtn02", yesBtn02);
  binder.Link("cancelBtn02", cancelBtn02);
  binder.Link("descriptionText", descriptionText);
}

void PopupView::OnCreate() {
  yesBtn01->onClick.Subscribe(this, &PopupView::Confirm);
  yesBtn02->onClick.Subscribe(this, &PopupView::Confirm);
  cancelBtn02->onClick.Subscribe(this, &PopupView::OnClose);
  closeButton->onClick.Subscribe(this, &PopupView::OnClose);
}

void PopupView::Confirm() {
  OnClose();
  OnOK();
}

}  // namespace kalvora
