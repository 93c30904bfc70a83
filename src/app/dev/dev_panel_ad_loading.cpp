/*
 * Runs the bar of a pretended ad load, which ends either in OnLoaded when it is full or in
 * BtnLoadFail when the button is pressed first.
 */
#include "app/dev/dev_panel_ad_loading.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"

namespace kalvora {

DevPanel_AdLoading* DevPanel_AdLoading::Show() {
  DevPanel_AdLoading* popup = Open(pathUI);
  if (popup) popup->LoadAd();
  return popup;
}

void DevPanel_AdLoading::LoadAd() { RunBar(*sliderLoadAd, {this, &DevPanel_AdLoading::OnLoaded}); }

void DevPanel_AdLoading::BtnLoadFail() {
  AdMgr::Ins()->SetDevLoadedAd(false);
  OnClose();
}

void DevPanel_AdLoading::Bind(Binder& binder) {
  binder.Link("sliderLoadAd", sliderLoadAd);
  binder.Link("btnLoadFail", btnLoadFail);
}

void DevPanel_AdLoading::OnCreate() {
  PopUpOf::OnCreate();
  btnLoadFail->onClick.Subscribe(this, &DevPanel_AdLoading::BtnLoadFail);
}

void DevPanel_AdLoading::OnLoaded() {
  AdMgr& ads = *AdMgr::Ins();
  ads.SetDevLoadedAd(true);
  OnClose();
  // The loaded flag is already set here, so a listener that asks AdMgr about the ad finds it
  // ready.
  ads.EventOnLoadAd("");
}

}  // namespace kalvora
