#include "core/ports.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

bool SavedEarnRefusalCounts() { return VantorUtils::On(StaticOnlineParams::useLocalDontShowEarn); }

std::string HostFruitWeights() {
  return VantorCurrentcyAdSingle().getFruitWeightDic().value_or("");
}
std::string HostFruitScales() { return VantorCurrentcyAdSingle().getFruitScaleDic().value_or(""); }

void StartPopupData() { PopManager::Ins().DataStart(); }

}  // namespace kalvora
