/*
 * Gives the core code its way to the host's SDK wrapper, an online parameter and the popup data.
 */
#include "core/ports.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "sdk/online/static_online_params.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

bool SavedEarnRefusalCounts() { return VantorUtils::On(StaticOnlineParams::useLocalDontShowEarn); }

std::shared_ptr<const VantorCurrentcyAdSingle> NewHostSdk() {
  // Each call makes a new wrapper, shared by whoever holds the pointer.
  return std::make_shared<const VantorCurrentcyAdSingle>();
}

std::string HostFruitWeights(const VantorCurrentcyAdSingle& sdk) {
  // A missing value becomes an empty string, so the caller cannot tell the two apart.
  return sdk.getFruitWeightDic().value_or("");
}
std::string HostFruitScales(const VantorCurrentcyAdSingle& sdk) {
  return sdk.getFruitScaleDic().value_or("");
}

void StartPopupData() { PopManager::Ins().DataStart(); }

}  // namespace kalvora
