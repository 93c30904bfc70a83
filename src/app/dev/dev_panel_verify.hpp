// Stands in for the host's human verification: the developer picks its result. From the second
// failure on, the player has failed for good.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Button;

class DevPanel_Verify final : public PopUpOf<DevPanel_Verify> {
 public:
  static constexpr char path[] = "AfsPanel/DevPanel_Verify";

  // Makes every close switch the developer setting `isForceAfs` on.
  static bool& flagClosedDevAfs() { return AppState<State>().flagClosedDevAfs; }

  static DevPanel_Verify* Show() { return Open(path); }

  void BtnSuccess();
  void BtnFail();
  void OnClose() override;

 private:
  struct State {
    bool flagClosedDevAfs = false;
    int errorCount = 0;
  };

  void Bind(Binder& binder) override;
  void OnCreate() override;
  void Answer(int pass);

  Ref<Button> btnSuccess;
  Ref<Button> btnFail;
};

}  // namespace kalvora
