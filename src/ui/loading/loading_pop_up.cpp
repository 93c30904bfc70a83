/*
 * Holds the title screen open until three things are true: the host's start has come, a user info
 * has come, and the bar has passed 90 %. The two arrivals are kept in app state and outlast the
 * popup; the bar's flag belongs to the instance. CheckOnLoadCompleted tests all three when the
 * host's start arrives, when the bar is full, and from a developer button, while a user info only
 * sets its flag for the next check. An error or ten seconds of waiting shows the reload, whose
 * button restarts the bar and calls the SDK's init.
 */
#include "ui/loading/loading_pop_up.hpp"

#include "core/crypto_prefs.hpp"
#include "core/dev_config.hpp"
#include "core/game_data_manager.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "sdk/ads/ad_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/bridge/sdk_interface_call_back_const.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "sdk/error_exception.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/loading/loading_animation.hpp"
#include "ui/popups/pop_manager.hpp"
#include "ui/ports.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr float kGate = 0.9f;             // How far the bar must have come for the screen to close.
constexpr float duration_0to90 = 1.3f;    // Seconds.
constexpr float duration_90to100 = 0.9f;  // Seconds.
constexpr float kPatienceSeconds = 10;

// In the encrypted store.
constexpr char kStartSwitchKey[] = "m_toggle";
constexpr char kStartPressedKey[] = "firststart";

// A host that only plays at paying says so, and the player is told.
constexpr VantorOnlineParam kSandbox{"sandbox", "0"};

struct Arrivals {
  bool hostStart = false;
  bool userInfo = false;
};

// The server layer's test mode waits for nobody, and starts with some progress to show.
void LoadTestData() {
  // With both arrivals preset only the bar is left to wait for: 1.3 + 0.9 = 2.2 seconds if nothing
  // interrupts it.
  AppState<Arrivals>() = {true, true};
  GameDataManager& hub = GameDataManager::Instance();
  hub.NextNeedCoin.SetValue(100);
  hub.RP.SetValue("PR50");
  hub.slotProgressMax.SetValue(AreSlotsFast() ? 3 : 99);
  hub.slotProgressCumulative.SetValue(1);
}

}  // namespace

LoadingPopUp* LoadingPopUp::Show() {
  LoadingPopUp* popup = Open("LoadingPopPanel/LoadingPopUp");
  if (popup && popup->loadingAnimation) popup->loadingAnimation->StartAnimation();
  return popup;
}

bool& LoadingPopUp::loadfinsh() { return AppState<Arrivals>().hostStart; }
bool& LoadingPopUp::loadinfofinsh() { return AppState<Arrivals>().userInfo; }

void LoadingPopUp::CheckOnLoadCompleted() {
  if (!loadfinsh()) return Log::Error("还没加载完appStart");
  if (!loadinfofinsh()) return Log::Error("还没加载完");
  // Both replies are in but the bar is short of the gate. Nothing is lost by leaving, as
  // OnLoadCompleted checks again when the bar is full.
  if (!isCompletedSlider) return;
  OnClose();
  PushPopUpSet();
  if (GameDataManager::Instance().OnlineEarningSwitch.value()) AdMgr::Ins()->LoadAd("auto_load");
}

Slider& LoadingPopUp::slider() const { return *m_Slider; }

void LoadingPopUp::Bind(Binder& binder) {
  binder.LinkOptional("loadingAnimation", loadingAnimation);
  binder.Link("m_Slider", m_Slider);
  binder.Link("goSliderText", goSliderText);
  binder.Link("m_reload", m_reload);
  binder.Link("m_reloadBtn", m_reloadBtn);
  binder.Link("m_toggle", m_toggle);
  binder.Link("m_startset", m_startset);
  binder.Link("m_startBtn", m_startBtn);
  binder.Link("sandboxNotice", sandboxNotice);
  binder.Link("devButtons", devButtons);
  binder.Link("btnDevSendFinal", btnDevSendFinal);
  binder.Link("btnDevOnNetRefresh", btnDevOnNetRefresh);
}

void LoadingPopUp::OnCreate() {
  PopUpOf::OnCreate();
  sandboxNotice->SetActive(VantorUtils::On(kSandbox));
  devButtons->SetActive(DevConfig::Ins().isUseDevPanel);
  btnDevSendFinal->onClick.Subscribe(this, &LoadingPopUp::BtnSendAndroidFail);
  btnDevOnNetRefresh->onClick.Subscribe(this, &LoadingPopUp::BtnDevOnNetRefresh);
  m_Slider->SetValue(0);
  VantorAdverManager::OnAppStartFinish().Subscribe(this, &LoadingPopUp::OnAppStart);
  OnUserInfoApplied().Subscribe(this, &LoadingPopUp::LoadOnUserInfo);
  VantorAdverManager::OnPushFinishAction().Subscribe(this, &LoadingPopUp::PushFinsh);
  m_reload->SetActive(false);
  // Marks the loading as under way. MainUIManager ignores the 0 and acts on the 1 that OnDestroy
  // sets.
  GameDataManager::Instance().loadFinish.SetValue(0);
  SetUpStartSwitch();
  if (IsServerInTestMode()) LoadTestData();
  m_reloadBtn->onClick.Subscribe(this, &LoadingPopUp::ReloadInit);
}

void LoadingPopUp::OnDestroy() {
  // There is no hub any more when the player quits from this screen.
  if (GameDataManager::BoolInstance()) GameDataManager::Instance().loadFinish.SetValue(1);
}

void LoadingPopUp::OnAppStart(const std::string& json) {
  Log::Info("LoadFinsh{}", json);
  if (IsNetError(json)) {
    // One report for each offer: a further error while the reload is already showing, even if the
    // ten seconds brought it up, is not reported.
    if (OfferReloadAfterFailure()) ShowToastNetError(json, SDKInterfaceCallBackConst::init_Finish);
    return;
  }
  loadfinsh() = true;
  GameDataManager::Instance().UpdateJson();
  CheckOnLoadCompleted();
}

void LoadingPopUp::LoadOnUserInfo(const std::string& json) {
  Log::Info("LoadOnUserInfo{}", json);
  if (IsNetError(json)) {
    OfferReloadAfterFailure();
  } else {
    loadinfofinsh() = true;
  }
}

void LoadingPopUp::PushFinsh(const std::string& json) {
  Log::Info("PushFinsh{}", json);
  // Kept until the screen closes, when PushPopUpSet acts on it. A later payload replaces an
  // earlier one.
  pushjson = json;
}

void LoadingPopUp::SetUpStartSwitch() {
  // With nothing stored the switch counts as on, and the bar starts without a press.
  const int stored = CryptoPrefs::GetInt(kStartSwitchKey, 1);
  const bool on = stored == 1;
  // Set before subscribing, so that LoadToggle hears only later changes.
  m_toggle->SetOn(on);
  m_toggle->onValueChanged.Subscribe(this, &LoadingPopUp::LoadToggle);
  m_startBtn->onClick.Subscribe(this, &LoadingPopUp::startOnclick);
  m_startBtn->interactable = on;
  ShowBar(on);
  if (on) DoSliderAni();
  if (CryptoPrefs::GetFloat(kStartPressedKey) > 0 && stored > 0) startOnclick();
}

void LoadingPopUp::LoadToggle(bool ison) {
  CryptoPrefs::SetInt(kStartSwitchKey, ison ? 1 : 0);
  m_startBtn->interactable = ison;
  // Switching on only enables the start button; the bar waits until that is pressed.
  if (ison) return;
  ShowBar(false);
  StopAni();
}

void LoadingPopUp::startOnclick() {
  ShowBar(true);
  DoSliderAni();
  CryptoPrefs::SetInt(kStartPressedKey, 1);
}

void LoadingPopUp::ReloadInit() {
  Log::Info("ReloadInit");
  // Has to be hidden again, because OfferReloadAfterFailure takes a visible reload as a failure
  // already dealt with. The arrival flags are not reset, so a reply that came before the reload
  // still counts.
  m_reload->SetActive(false);
  DoSliderAni();
  VantorCurrentcyAdSingle().init("", "0", "");
}

void LoadingPopUp::BtnSendAndroidFail() { OnAppStart("0"); }

void LoadingPopUp::BtnDevOnNetRefresh() {
  loadinfofinsh() = true;
  CheckOnLoadCompleted();
}

// The start button stands in for the bar.
void LoadingPopUp::ShowBar(bool shown) {
  m_Slider->node().SetActive(shown);
  goSliderText->SetActive(shown);
  m_startset->SetActive(!shown);
}

void LoadingPopUp::DoSliderAni() {
  // An earlier run may still be waiting, and its timer would offer the reload too soon for this
  // one.
  timerWaiSeconed_10s.Cancel();
  timerWaiSeconed_10s = Timer::After(kPatienceSeconds, {this, &LoadingPopUp::Wait10Second});
  Log::Info("DoSliderAni");
  StopAni();
  m_Slider->SetValue(0);
  // The first leg covers 0.9 in 1.3 seconds, about 0.69 a second; the second covers 0.1 in 0.9
  // seconds, about 0.11 a second. The bar therefore slows down at the gate.
  twSlider_0to90 = MoveBar(kGate, duration_0to90, {this, &LoadingPopUp::OnBarAtGate});
}

// Starts from the bar's present value, so the second leg carries on where the first ended. The
// setter holds a reference to the slider, so the tween must not run on after the slider is gone.
Tween LoadingPopUp::MoveBar(float to, float seconds, Action then) {
  Slider& bar = slider();
  return Tween::Value(
             &bar, bar.value(), [&bar](float value) { bar.SetValue(value); }, to, seconds)
      .SetEase(Ease::Linear)
      .OnComplete(std::move(then));
}

void LoadingPopUp::OnBarAtGate() {
  // DoSliderAni does not reset this. If one run got past 90 % and the player then reloads, a
  // host's start that arrives with the bar at 40 % closes the screen, provided the user info is
  // in.
  isCompletedSlider = true;
  twSlider_90to100 = MoveBar(1, duration_90to100, {this, &LoadingPopUp::OnLoadCompleted});
}

void LoadingPopUp::OnLoadCompleted() { CheckOnLoadCompleted(); }

void LoadingPopUp::StopAni() {
  twSlider_0to90.Kill();
  twSlider_90to100.Kill();
}

// Leaves the bar and the arrival flags alone, so a late host's start can still close the screen
// while the reload is on offer.
void LoadingPopUp::Wait10Second() { m_reload->SetActive(true); }

bool LoadingPopUp::OfferReloadAfterFailure() {
  // The node's visibility is the only record that the reload is on offer.
  if (m_reload->IsActive()) return false;
  StopAni();
  m_reload->SetActive(true);
  return true;
}

void LoadingPopUp::ShowToastNetError(std::string_view json, std::string_view interfaceName) {
  ReportNetError(json, interfaceName);
}

void LoadingPopUp::PushPopUpSet() {
  // Compares the whole payload; one that matches neither word opens nothing.
  if (pushjson == "slots") {
    PopManager::Ins().Show(PopType::PushResult);
  } else if (pushjson == "pushslots") {
    OpenPushedSlotReward();
    FinderAndReyunEvent::Ins().FinderDesignEvent("APP_InfoEnter");
  }
}

}  // namespace kalvora::PopUpUI
