/*
 * Turns a press of either button into a sample verification reply, which takes the same way in as
 * a received one, through ServerAfsMgr::OnReceive, and then closes the popup.
 */
#include "app/dev/dev_panel_verify.hpp"

#include "core/dev_config.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "rewards/verification/human_machine_data.hpp"
#include "rewards/verification/server_afs_mgr.hpp"

namespace kalvora {

void DevPanel_Verify::BtnSuccess() { Answer(HumanMachineData::kPassed); }

void DevPanel_Verify::BtnFail() {
  // The count lives in the app state and outlasts the popup: the first press makes it 1 and sends
  // kFailed, the second makes it 2 and sends kFailedForGood.
  const bool isFirst = ++AppState<State>().errorCount == 1;
  Answer(isFirst ? HumanMachineData::kFailed : HumanMachineData::kFailedForGood);
}

void DevPanel_Verify::OnClose() {
  if (flagClosedDevAfs()) DevConfig::Ins().isForceAfs = true;
  PopUp::OnClose();
}

void DevPanel_Verify::Bind(Binder& binder) {
  binder.Link("btnSuccess", btnSuccess);
  binder.Link("btnFail", btnFail);
}

void DevPanel_Verify::OnCreate() {
  PopUpOf::OnCreate();
  btnSuccess->onClick.Subscribe(this, &DevPanel_Verify::BtnSuccess);
  btnFail->onClick.Subscribe(this, &DevPanel_Verify::BtnFail);
}

void DevPanel_Verify::Answer(int pass) {
  ServerAfsMgr::OnReceive(HumanMachineData::GetEditorData_Str(pass));
  OnClose();
}

}  // namespace kalvora
