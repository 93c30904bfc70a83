// The title screen, which gates the start-up. It covers the game until the host has started, the
// first user info has come and its own bar has reached 90 %, and offers a reload when that fails or
// takes too long. Its destruction sets the data hub's `loadFinish`, on which the game begins.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/tween.hpp"
#include "engine/time/timer.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;
class LoadingAnimation;
class Slider;
class Toggle;

namespace PopUpUI {

class LoadingPopUp final : public PopUpOf<LoadingPopUp> {
 public:
  static LoadingPopUp* Show();

  // Whether the host's start, and a user info, have arrived without error.
  static bool& loadfinsh();
  static bool& loadinfofinsh();

  // Closes the screen if nothing is left to wait for.
  void CheckOnLoadCompleted();

  // Runs the bar, and the time until the reload is offered, from the beginning.
  void StartLoading() { DoSliderAni(); }
  Slider& slider() const;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnDestroy() override;

  // The host's messages.
  void OnAppStart(const std::string& json);
  void LoadOnUserInfo(const std::string& json);
  void PushFinsh(const std::string& json);

  // The controls.
  void SetUpStartSwitch();
  void LoadToggle(bool ison);
  void startOnclick();
  void ReloadInit();
  void BtnSendAndroidFail();
  void BtnDevOnNetRefresh();

  // The bar.
  void ShowBar(bool shown);
  void DoSliderAni();
  Tween MoveBar(float to, float seconds, Action then);
  void OnBarAtGate();
  void OnLoadCompleted();
  void StopAni();

  void Wait10Second();
  // Stops the bar and offers the reload. False if that was on offer already.
  bool OfferReloadAfterFailure();
  // Tells only the analytics: the player sees the offer to reload, and no toast.
  static void ShowToastNetError(std::string_view json, std::string_view interfaceName);
  void PushPopUpSet();

  Ref<LoadingAnimation> loadingAnimation;
  Ref<Slider> m_Slider;
  Ref<Node> goSliderText;
  Ref<Node> m_reload;
  Ref<Button> m_reloadBtn;
  Ref<Toggle> m_toggle;
  Ref<Node> m_startset;
  Ref<Button> m_startBtn;
  Ref<Node> sandboxNotice;
  Ref<Node> devButtons;
  Ref<Button> btnDevSendFinal;
  Ref<Button> btnDevOnNetRefresh;

  Tween twSlider_0to90;
  Tween twSlider_90to100;
  Timer timerWaiSeconed_10s;
  bool isCompletedSlider = false;  // Some run of the bar has reached 90 %.
  std::string pushjson;            // The payload of the notification that opened the app.
};

}  // namespace PopUpUI
}  // namespace kalvora
