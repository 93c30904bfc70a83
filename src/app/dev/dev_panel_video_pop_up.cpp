/*
 * Maps two toggles to the kind of the sample reply, starting with collect.
 */
#include "app/dev/dev_panel_video_pop_up.hpp"

#include "engine/templates/binder.hpp"
#include "engine/ui/toggle.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"

namespace kalvora {

void DevPanel_VideoPopUp::Bind(Binder& binder) {
  binder.Link("togCollect", togCollect);
  binder.Link("togCanDouble", togCanDouble);
}

void DevPanel_VideoPopUp::OnCreate() {
  togCollect->onValueChanged.Subscribe(this, &DevPanel_VideoPopUp::TogCollect);
  togCanDouble->onValueChanged.Subscribe(this, &DevPanel_VideoPopUp::TogCanDouble);
  // The toggle is set silently and its handler called by hand, so the kind is set once, whether or
  // not the toggle was on before.
  togCollect->SetOnWithoutNotify(true);
  TogCollect(true);
}

void DevPanel_VideoPopUp::TogCollect(bool isOn) {
  // A toggle going off is ignored; the one going on decides.
  if (isOn) ServerCoinRewardMgr::SetRebackAdType(EnumCoinRewardReback::collect);
}

void DevPanel_VideoPopUp::TogCanDouble(bool isOn) {
  if (isOn) ServerCoinRewardMgr::SetRebackAdType(EnumCoinRewardReback::canDouble);
}

}  // namespace kalvora
