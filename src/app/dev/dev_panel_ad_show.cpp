/*
 * Runs the bar of a pretended video. A full bar calls Give, which rewards and closes, while the
 * button reports the close and gives nothing.
 */
#include "app/dev/dev_panel_ad_show.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"

namespace kalvora {

DevPanel_AdShow* DevPanel_AdShow::Show() {
  DevPanel_AdShow* popup = Open(pathUI);
  if (popup) popup->ShowAd();
  return popup;
}

void DevPanel_AdShow::ShowAd() { RunBar(*sliderShowAd, {this, &DevPanel_AdShow::Give}); }

void DevPanel_AdShow::BtnClose() {
  // OnClose alone would not run OnAdClose, so the listener is told here.
  CloseAd();
  OnClose();
}

void DevPanel_AdShow::Bind(Binder& binder) {
  binder.Link("sliderShowAd", sliderShowAd);
  binder.Link("bntClose", bntClose);
}

void DevPanel_AdShow::OnCreate() {
  PopUpOf::OnCreate();
  bntClose->onClick.Subscribe(this, &DevPanel_AdShow::BtnClose);
}

}  // namespace kalvora
