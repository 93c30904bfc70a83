#include "cashout/gift_cards/home_amzone_button_control.hpp"

#include "cashout/server/server_withdraw_mgr.hpp"
#include "core/game_data_manager.hpp"
#include "core/interface_scene_const.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void HomeAmzoneButtonControl::OnAmazonButtonClick() {
  if (!GameDataManager::Instance().OnlineEarningSwitch.value()) return Log::Error("没有网赚");
  PopManager::Ins().Show(PopType::PopLoadingView);
  ServerWithdrawMgr::isCoinOrWithdrawQueryGoods() = false;
  ServerWithdrawMgr::isHomeAmazonClick() = true;
  ServerWithdrawMgr::accessGoodType() = AccessGoodType::GetAmazonClick;
  ServerWithdrawMgr::Post_Goods(InterfaceSceneConst::interfaceSceneQueryGoodsAmazonButtonOnClick);
}

void HomeAmzoneButtonControl::OnSwitchEarn(bool value) { btn->node().SetActive(value); }

void HomeAmzoneButtonControl::Bind(Binder& binder) { binder.Link("btn", btn); }

void HomeAmzoneButtonControl::OnCreate() {
  btn->onClick.Subscribe(this, &HomeAmzoneButtonControl::OnAmazonButtonClick);
  DataBool& earning = GameDataManager::Instance().OnlineEarningSwitch;
  earning.OnValueChanged.Subscribe(this, &HomeAmzoneButtonControl::OnSwitchEarn);
  OnSwitchEarn(earning.value());
}

}  // namespace kalvora
